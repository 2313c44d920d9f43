/*
 * Sends script messages and stack traces to the log and the observer, and clears the players'
 * effects before a field is loaded.
 */
#include "debug.h"

#include "log.h"

using namespace engine;

namespace {

std::string Line(SourceLine where) {
  return std::string(where.file ? where.file : "?") + ":" + std::to_string(where.line);
}

}  // namespace

void Debug::Message(const std::string& text) {
  Log(text);
  game().observer.Messaged(text);
}

void Debug::PrintStacktrace(SourceLine where) {
  std::string trace = "stack trace:\n  " + Line(where);
  const auto& frames = game().frames;
  // Runs backwards, so the innermost callback is listed first.
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    trace += "\n  " + Line(frame->where) + ": " + Describe(frame->effect);
  }
  Message(trace);
}

void Debug::ReloadFieldBegin() {
  // Loops over a copy, since Remove may change the list itself.
  for (Effect effect : Effects(game().index.of_players)) Remove(effect);
  if (auto hook = game().scripts.on_field_load) hook();
}
