// Ownership of one OpenGL object. The context must outlive it.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace plumbay {

// Holds one generated name from construction to destruction. Moving is allowed but copying is not,
// so no two objects delete the same name.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  // The source is left with 0, which OpenGL's delete functions ignore.
  GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    // The old name goes to the source, whose destructor deletes it.
    std::swap(_name, other._name);
    return *this;
  }
  ~GlObject() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace plumbay
