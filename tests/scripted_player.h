// The fixture's Chooser: answers from a Play's script, and objects to everything else.
#pragma once

#include <deque>
#include <optional>

#include "board.h"
#include "chooser.h"

// Ends a play that left its script.
struct OffScript {
  std::string why;
};

struct ScriptStep {
  enum class Kind {
    Choose,
    ChooseAny,
    YesNo,
    OptionAt,
    Option,
    Announce,
    Position,
    Zone,
    Zones,
    First,
    Respond,
    Trigger,
    Decline,
    Forced,
    Offering,
    Meanwhile,
    Inspect,
    NoLongerOffering,
    AtMost,
  };

  Kind kind;
  Group cards = {};
  std::int64_t value = 0;
  Which which = {};
  std::function<bool()> moment = {};
  std::function<void()> action = {};
  Player player = PLAYER_NONE;    // who answers; anyone, when none is named
  Player answerer = PLAYER_NONE;  // who answers a First that orders cards rather than effects
  Group not_yet = {};             // cards that must not be offered before this step is used
  bool begun = false;             // a selection that is being made one card at a time

  std::string Text() const;
  bool NamesAnEffect() const;
};

struct Play::Script {
  std::function<void()> move;
  std::deque<ScriptStep> steps;
  Group never_offered;
  Group no_longer_offered;  // those of never_offered that a NoLongerOffering step put there
  Group not_yet;            // for the step that is added next
  bool by_named = false;    // By() names the player of the step that is added next
  std::optional<Card> attack_target;
  Player answerer = PLAYER_NONE;  // whose are the answers that do not say
  Group declined;
  std::vector<engine::Option> offered;  // every response on offer so far
};

// Whether the option is that card's effect.
bool IsMeant(const engine::Option& option, Card card, const Which& which);
// The index of the option that is meant, or -1. Several different effects are OffScript.
int FindMeant(const std::vector<engine::Option>& options, Card card, const Which& which);

class ScriptedPlayer : public engine::Chooser {
 public:
  std::vector<int> Choose(const engine::Question& question) override;
  bool AsksEverything() const override { return true; }

  // Takes the next step when it is of that kind.
  std::optional<ScriptStep> Take(ScriptStep::Kind kind);
  // Fails an effect that completes a link though its card must not be activated, unless it is the
  // one that a player chose last, as an answer or as the play's move.
  void CheckActivated(Effect effect);

  Play::Script* script = nullptr;
  Effect chosen;  // the activation that a player chose last, until its link is complete

 private:
  using Picks = std::optional<std::vector<int>>;

  ScriptStep* Next(ScriptStep::Kind kind);
  void TakeNoLongerOffered();
  bool Answers(const ScriptStep& step) const;
  void CheckOffer(const engine::Question& question);
  bool UsesNow(const engine::Question& question, const ScriptStep& step) const;
  Picks Scripted(const engine::Question& question);
  Picks Activation(const engine::Question& question);
  Picks Selection(const engine::Question& question);
  Picks Toggle(const engine::Question& question);
  Picks AttackTarget(const engine::Question& question);
  Picks Matching(const engine::Question& question, ScriptStep::Kind kind);
  Picks Forced(const engine::Question& question);
  void CheckPlaced(const engine::Question& question, const std::vector<int>& picks,
                   const Group& barred);
  std::string Barred(Card card) const;
  void WrongActivation(const engine::Question& question);

  bool selection_done_ = false;
  Player asked_ = PLAYER_NONE;  // the player of the question being answered
};
