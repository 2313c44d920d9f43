// How the engine asks the players. Every decision of a duel is one Question.
#pragma once

#include <memory>
#include <vector>

#include "state.h"

namespace engine {

// Something that the turn player can do while nothing else is going on.
enum class Command {
  None,
  Activate,       // card, effect
  Summon,         // card: a Normal or Tribute Summon
  SetMonster,     // card
  SetSpellTrap,   // card
  SpecialSummon,  // card, effect: by that procedure, a Pendulum Summon included
  Reposition,     // card: a change of position or a Flip Summon
  Attack,         // card
  ToBattlePhase,
  ToMainPhase2,
  EndTurn,
};

struct Option {
  Card card = {};
  Effect effect = {};
  std::int64_t value = 0;
  Command command = Command::None;
};

struct Question {
  enum class Kind {
    Command,       // one of the turn player's commands
    Response,      // an effect to activate in a chain window; none passes
    Trigger,       // an optional trigger effect to activate; none declines all that are offered
    Order,         // which of these forced effects or cards comes next
    Cards,         // min to max cards
    Toggle,        // a card to add (value 0) or take back (value 1); none stops, when min is 0
    AttackTarget,  // a monster; the option without a card is a direct attack
    YesNo,         // value 1 or 0, about the option's card if it has one
    Option,        // value: a description
    Position,      // value: a position, for the option's card
    Zone,          // value: one bit of a zone mask, seen from the player; where a card is put
    ZoneChoice,    // the same, where the choice of zones is itself the effect
    Value,         // value: a number, an attribute, a race or a passcode
  };

  Kind kind;
  Player player;
  std::vector<engine::Option> options = {};
  int min = 1;
  int max = 1;
  StringId prompt = STRING_NONE;  // filled in from the player's last HINT_SELECTMSG
  // Of a declaration of a card name, whose options can be as many as the printed data has names:
  // these passcodes, ascending, are options too, each with that value and no card, save those that
  // `options` has already. Then `options` is in passcode order too, and the options are offered in
  // passcode order, in which an answer's index counts them. A Chooser that does not read them
  // apart (`ReadsNamesApart`) finds them all in `options`.
  std::shared_ptr<const std::vector<Passcode>> names = {};

  // Of all the options, those of `names` included.
  int Count() const;
  Option At(int index) const;
};

class Chooser {
 public:
  virtual ~Chooser() = default;
  // Between min and max distinct indices of options. Asked only when there is more than one answer,
  // unless AsksEverything().
  virtual std::vector<int> Choose(const Question& question) = 0;
  virtual bool AsksEverything() const { return false; }
  // Whether it takes the options of a question's `names` from there, not from its `options`.
  virtual bool ReadsNamesApart() const { return false; }
};

}  // namespace engine
