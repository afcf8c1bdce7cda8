// A scene is a template, "scenes/<name>", whose children become the roots. Loading one destroys every root
// that is not kept across scenes; all their hooks have run before the first of the new scene's.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace plumbay::Scenes {

// The scenes of the program; a scene's index is its place here.
void SetList(std::vector<std::string> names);
const std::vector<std::string>& List();

// Loads at once, unless a frame or a load is under way: then the old scene's code may still be running, and
// the load opens the next frame. An unknown scene throws; a damaged one is logged and the old one stays.
void Load(int index);
void Load(const std::string& name);
// Always opens the next frame, and calls back after the Loaded event.
void LoadAsync(int index, Action done = nullptr);
void LoadAsync(const std::string& name, Action done = nullptr);

bool IsLoadPending();
// -1 and empty before the first load.
int CurrentIndex();
std::string CurrentName();

// Raised once, before the first scene's objects exist.
Event<>& BeforeFirstScene();
// Before each load's old roots go and its new ones are made.
Event<>& Changing();
// With the scene's index, after its OnCreated hooks and before any OnStart.
Event<int>& Loaded();

}  // namespace plumbay::Scenes
