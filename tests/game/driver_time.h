// The time spent inside the graphics driver, so that a benchmark can tell its own work from the driver's.
// Every OpenGL function that the engine calls is defined here again: it times the call and passes it on to
// the library's own. A program includes this from one source only; the engine's calls then bind to these
// definitions when it is linked, and the real ones are looked up in the library. The list follows `nm -u` of
// the render library. A function missing from it counts as the program's own work, which errs on the safe
// side.
#pragma once

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>

namespace plumbay::DriverTime {

namespace detail {
// A running total that nothing here sets back to zero, so the cost of one stretch of work is the
// difference between two readings. It is a plain variable without a lock or an atomic: an OpenGL
// call from a second thread would be a data race. Its initial value is a constant, so it is ready
// even for a call made while other globals are being constructed.
inline std::chrono::steady_clock::duration spent{0};
// Grows by one for each finished call, whatever the call handles: one glDeleteBuffers of three
// buffers counts once.
inline long calls = 0;

// The program itself needs nothing of the library, so the linker leaves it out.
template <class Function>
Function* Real(const char* name) {
  // A static in a template exists once per Function type, so the library is opened once for each
  // signature in use. Opening it again returns the same handle, and it is never closed, which
  // keeps the function pointers valid until the program ends.
  static void* const library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_GLOBAL);
  // The lookup goes through the library's own handle because a search of the global scope could
  // find the definition made below, which would then call itself without end. A null handle is
  // kept away from dlsym for the same reason, since glibc takes it to mean that global search. The
  // result must not become static here: glClear and glUseProgram both take one unsigned int and
  // return nothing, so they share this instantiation and the second would receive the first one's
  // pointer.
  auto* const function = library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
  // An OpenGL signature has no room to report a failed lookup, and going on would call through a
  // null pointer. As each lookup waits for the function's first call, a name that the library
  // lacks stops the program only when that function is used.
  if (!function) std::abort();
  return function;
}

// Only the main thread calls OpenGL.
template <class Call>
auto Timed(Call call) {
  // The measuring ends in a destructor so that one body serves every signature: a result, such as
  // the GLuint of glCreateShader, is formed first, then the time is added, and a void call needs
  // no separate version.
  struct Stopwatch {
    // Read when the object is made, by which time the caller has already found the real function.
    // The opening of the library and the symbol lookup on a first call are therefore not part of
    // the driver's time.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    ~Stopwatch() {
      // Adds to the total instead of replacing it: calls of 30 and 50 microseconds leave 80 here
      // and 2 in the counter.
      spent += std::chrono::steady_clock::now() - start;
      ++calls;
    }
  } stopwatch;
  // Returning the call's expression directly is also valid when its type is void. The stopwatch
  // must be declared before this line, or the call would run untimed.
  return call();
}
}  // namespace detail

// Since the program started.
inline std::chrono::steady_clock::duration Spent() { return detail::spent; }
// Counts calls of all the listed functions together; as with the time, compare two readings to get
// the calls of one frame.
inline long Calls() { return detail::calls; }

}  // namespace plumbay::DriverTime

// clang-format off
#define PLUMBAY_GL_FUNCTIONS(X) \
  X(void, glActiveTexture, (GLenum texture), (texture)) \
  X(void, glAttachShader, (GLuint program, GLuint shader), (program, shader)) \
  X(void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer)) \
  X(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer)) \
  X(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer)) \
  X(void, glBindTexture, (GLenum target, GLuint texture), (target, texture)) \
  X(void, glBindVertexArray, (GLuint array), (array)) \
  X(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor)) \
  X(void, glBlendFuncSeparate, (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha), (sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha)) \
  X(void, glBlitFramebuffer, (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter), (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter)) \
  X(void, glBufferData, (GLenum target, GLsizeiptr size, const void *data, GLenum usage), (target, size, data, usage)) \
  X(void, glClear, (GLbitfield mask), (mask)) \
  X(void, glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha)) \
  X(void, glCompileShader, (GLuint shader), (shader)) \
  X(void, glCompressedTexImage2D, (GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const void *data), (target, level, internalformat, width, height, border, imageSize, data)) \
  X(void, glCopyTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height), (target, level, xoffset, yoffset, x, y, width, height)) \
  X(GLuint, glCreateProgram, (), ()) \
  X(GLuint, glCreateShader, (GLenum type), (type)) \
  X(void, glDeleteBuffers, (GLsizei n, const GLuint *buffers), (n, buffers)) \
  X(void, glDeleteFramebuffers, (GLsizei n, const GLuint *framebuffers), (n, framebuffers)) \
  X(void, glDeleteProgram, (GLuint program), (program)) \
  X(void, glDeleteRenderbuffers, (GLsizei n, const GLuint *renderbuffers), (n, renderbuffers)) \
  X(void, glDeleteShader, (GLuint shader), (shader)) \
  X(void, glDeleteTextures, (GLsizei n, const GLuint *textures), (n, textures)) \
  X(void, glDeleteVertexArrays, (GLsizei n, const GLuint *arrays), (n, arrays)) \
  X(void, glDepthFunc, (GLenum func), (func)) \
  X(void, glDepthMask, (GLboolean flag), (flag)) \
  X(void, glDisable, (GLenum cap), (cap)) \
  X(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count)) \
  X(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void *indices), (mode, count, type, indices)) \
  X(void, glEnable, (GLenum cap), (cap)) \
  X(void, glEnableVertexAttribArray, (GLuint index), (index)) \
  X(void, glFinish, (), ()) \
  X(void, glFramebufferRenderbuffer, (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer), (target, attachment, renderbuffertarget, renderbuffer)) \
  X(void, glFramebufferTexture2D, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level), (target, attachment, textarget, texture, level)) \
  X(void, glFrontFace, (GLenum mode), (mode)) \
  X(void, glGenBuffers, (GLsizei n, GLuint *buffers), (n, buffers)) \
  X(void, glGenFramebuffers, (GLsizei n, GLuint *framebuffers), (n, framebuffers)) \
  X(void, glGenRenderbuffers, (GLsizei n, GLuint *renderbuffers), (n, renderbuffers)) \
  X(void, glGenTextures, (GLsizei n, GLuint *textures), (n, textures)) \
  X(void, glGenVertexArrays, (GLsizei n, GLuint *arrays), (n, arrays)) \
  X(void, glGenerateMipmap, (GLenum target), (target)) \
  X(void, glGetIntegerv, (GLenum pname, GLint *data), (pname, data)) \
  X(void, glGetProgramBinary, (GLuint program, GLsizei bufSize, GLsizei *length, GLenum *binaryFormat, void *binary), (program, bufSize, length, binaryFormat, binary)) \
  X(void, glGetProgramiv, (GLuint program, GLenum pname, GLint *params), (program, pname, params)) \
  X(const GLubyte*, glGetString, (GLenum name), (name)) \
  X(const GLubyte*, glGetStringi, (GLenum name, GLuint index), (name, index)) \
  X(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog), (shader, bufSize, length, infoLog)) \
  X(GLint, glGetUniformLocation, (GLuint program, const GLchar *name), (program, name)) \
  X(void, glLinkProgram, (GLuint program), (program)) \
  X(void, glPixelStorei, (GLenum pname, GLint param), (pname, param)) \
  X(void, glProgramBinary, (GLuint program, GLenum binaryFormat, const void *binary, GLsizei length), (program, binaryFormat, binary, length)) \
  X(void, glProgramParameteri, (GLuint program, GLenum pname, GLint value), (program, pname, value)) \
  X(void, glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels), (x, y, width, height, format, type, pixels)) \
  X(void, glRenderbufferStorageMultisample, (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height), (target, samples, internalformat, width, height)) \
  X(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height)) \
  X(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar *const*string, const GLint *length), (shader, count, string, length)) \
  X(void, glTexImage2D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels), (target, level, internalformat, width, height, border, format, type, pixels)) \
  X(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param)) \
  X(void, glTexStorage2D, (GLenum target, GLsizei levels, GLenum internalformat, GLsizei width, GLsizei height), (target, levels, internalformat, width, height)) \
  X(void, glTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels), (target, level, xoffset, yoffset, width, height, format, type, pixels)) \
  X(void, glUniform1f, (GLint location, GLfloat v0), (location, v0)) \
  X(void, glUniform1i, (GLint location, GLint v0), (location, v0)) \
  X(void, glUniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3), (location, v0, v1, v2, v3)) \
  X(void, glUniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value)) \
  X(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value)) \
  X(void, glUseProgram, (GLuint program), (program)) \
  X(void, glVertexAttrib3f, (GLuint index, GLfloat x, GLfloat y, GLfloat z), (index, x, y, z)) \
  X(void, glVertexAttrib4f, (GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w), (index, x, y, z, w)) \
  X(void, glVertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer), (index, size, type, normalized, stride, pointer)) \
  X(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

// clang-format on

#define PLUMBAY_TIMED_GL(Result, name, parameters, arguments)                           \
  extern "C" Result GL_APIENTRY name parameters {                                       \
    static auto* const real = plumbay::DriverTime::detail::Real<decltype(name)>(#name); \
    return plumbay::DriverTime::detail::Timed([&] { return real arguments; });          \
  }
// Turns each row of the list into a global function. The row for glClear becomes an extern "C"
// glClear(GLbitfield mask) that finds the library's glClear on its first call, keeps the pointer
// in its own static and runs real(mask) under the stopwatch. The C linkage gives it the plain name
// that the engine's calls refer to. These definitions are not inline, so a second source including
// them would clash at link time. A new row needs the exact parameter types of gl3.h, and its
// argument names in the same order.
PLUMBAY_GL_FUNCTIONS(PLUMBAY_TIMED_GL)
#undef PLUMBAY_TIMED_GL
