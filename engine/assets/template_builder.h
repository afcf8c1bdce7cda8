// From a template's JSON to its tree of objects. docs/templates.md describes the format.
#pragma once

#include <memory>
#include <string>

#include "engine/base/json.h"

namespace plumbay {

class AssetStore;
class SceneObject;

bool IsTemplate(const Json& json);

// Throws JsonError, naming the object at fault.
std::unique_ptr<SceneObject> BuildTemplate(Json json, const std::string& defaultName,
                                           const AssetStore& store);

}  // namespace plumbay
