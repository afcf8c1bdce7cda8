/*
 * Starts a child with its standard output in a pipe, gathers what it writes until the pipe closes,
 * and then collects its exit status.
 */
#include "modules/zor/packing/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace plumbay {
namespace {

// Gives the error number, or 0.
int Spawn(std::vector<std::string>& commandLine, int output, pid_t& child) {
  // The words point into `commandLine`, which must stay unchanged until the spawn returns.
  std::vector<char*> words;
  for (std::string& word : commandLine) words.push_back(word.data());
  words.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 lacks O_CLOEXEC, so the child keeps its output while the pipe's own ends
  // close on exec.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  const int error = posix_spawn(&child, words.front(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

std::string ReadToEnd(int descriptor) {
  std::string text;
  std::array<char, 4096> chunk{};
  while (true) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, chunk.data(), chunk.size()));
    if (count <= 0) return text;
    text.append(chunk.data(), count);
  }
}

}  // namespace

ProgramResult RunProgram(const std::filesystem::path& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program.string());
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  const auto [readEnd, writeEnd] = ends;

  pid_t child = 0;
  const int error = Spawn(arguments, writeEnd, child);
  // While this end is open here, the read would not see the end of the output, even after the
  // child is gone.
  close(writeEnd);
  // Before the wait, or a talkative program would block on a full pipe for ever.
  std::string output = ReadToEnd(readEnd);
  close(readEnd);
  // Thrown after both ends are closed, so that a failed start leaks neither. There is no child to
  // wait for then.
  if (error != 0) throw std::system_error(error, std::generic_category(), program.string());

  int status = 0;
  const bool hasEnded = TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child;
  return {hasEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0, std::move(output)};
}

}  // namespace plumbay
