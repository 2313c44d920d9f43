#pragma once

// While one lives, moving a card, changing Life Points or asking a player is a ScriptError. Every
// probe runs in one, also when a script calls it on another effect.
class ProbeScope {
 public:
  ProbeScope();
  ProbeScope(const ProbeScope&) = delete;
  ~ProbeScope();
};
