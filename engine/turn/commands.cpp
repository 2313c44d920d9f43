// What the turn player can do in an open state, and doing it.
#include "choices.h"
#include "game.h"
#include "locks.h"
#include "scopes.h"

namespace engine {
namespace {

// With this duel option, a monster that the other player summoned does not count as newly arrived
// for this one. SetTurn clears the arrival bits of cards on the field.
bool ArrivedThisTurn(Player player, Card monster) {
  if (game().Has(DUEL_CAN_REPOS_IF_NON_SUMPLAYER) && monster->summon_player != player) return false;
  return monster->status & kArrivalStatus;
}

bool CanReposition(Player player, Card monster) {
  if (ArrivedThisTurn(player, monster)) return false;
  // Reposition stores the monster's id here, so the mark holds only while the monster keeps that
  // id. Link Monsters have no Defense Position to change to.
  if (monster->position_fixed_as == monster->real_field_id || monster.IsType(TYPE_LINK))
    return false;
  if (IsUnder(monster, EFFECT_CANNOT_CHANGE_POSITION)) return false;
  // A face-down monster changes position only by a Flip Summon, so the rules for that decide.
  return monster.IsFaceup() || CanFlipSummon(player, monster);
}

void Reposition(Player player, Card monster) {
  if (monster.IsFacedown()) {
    FlipSummon(player, monster);
  } else {
    Duel::ChangePosition(monster, monster.IsAttackPos() ? POS_FACEUP_DEFENSE : POS_FACEUP_ATTACK);
  }
  NoteWriteTo(monster);
  monster->position_fixed_as = monster->real_field_id;
}

void ListMainPhaseActions(Player player, std::vector<Option>& into) {
  ListActivations(player, into);
  ListSummons(player, into);
  // The hand is copied for the loop, as are the zones below, so a change to either during the
  // checks cannot upset the iteration.
  for (Card card : Cards(game().players[player].hand)) {
    if (card.IsSSetable()) into.push_back({.card = card, .command = Command::SetSpellTrap});
  }
  const auto zones = game().players[player].monsters;
  for (Card monster : zones) {
    if (monster && CanReposition(player, monster)) {
      into.push_back({.card = monster, .command = Command::Reposition});
    }
  }
}

void ListMainPhaseCommands(Player player, std::vector<Option>& into) {
  // A skipped Main Phase loses its actions, but going to battle and ending the turn are still
  // listed.
  if (!IsSkipped(game().turn.phase)) ListMainPhaseActions(player, into);
  if (Duel::IsAbleToEnterBP()) into.push_back({.command = Command::ToBattlePhase});
  into.push_back({.command = Command::EndTurn});
}

void ListBattleStepCommands(Player player, std::vector<Option>& into) {
  ListActivations(player, into);
  const bool must_attack = ListAttacks(player, into);
  // While an attack is compulsory, the commands that leave the Battle Step are withheld, so the
  // player cannot get out of it.
  if (must_attack) return;
  if (!IsSkipped(PHASE_MAIN2)) into.push_back({.command = Command::ToMainPhase2});
  into.push_back({.command = Command::EndTurn});
}

void CarryOut(Player player, const Option& option) {
  // Duel::CheckPhaseActivity reads this flag. It is set before the action starts, so scripts that
  // run during the action already see it.
  const auto act = [] { game().turn.acted = true; };
  switch (option.command) {
    case Command::Activate:
      // Its cost and target still see a phase in which nothing was done.
      return ActivateFromOpenState(player, option.effect);
    case Command::Summon:
    case Command::SetMonster:
    case Command::SpecialSummon:
      act();
      PerformSummon(player, option);
      return AnswerEvents();
    case Command::SetSpellTrap:
      act();
      Duel::SSet(player, option.card, player, false);
      return AnswerEvents();
    case Command::Reposition:
      act();
      Reposition(player, option.card);
      return AnswerEvents();
    case Command::Attack:
      act();
      Attack(option.card);
      Adjust();
      return MoveOn();
    case Command::ToBattlePhase:
    case Command::ToMainPhase2:
    case Command::EndTurn:
      // The flag is left alone here, as entering a phase clears it through SetPhase.
      return ChangePhase(option.command);
    case Command::None:
      return;
  }
}

void ListLegalCommands(std::vector<Option>& commands) {
  if (game().result) return;
  const Player player = game().turn.player;
  const Acting rule({}, player);
  // An open state is either a Main Phase or the Battle Step, so whatever is not the first is taken
  // as the second.
  if (Duel::IsMainPhase()) {
    ListMainPhaseCommands(player, commands);
  } else {
    ListBattleStepCommands(player, commands);
  }
}

}  // namespace

std::vector<Option> LegalCommands() {
  std::vector<Option> commands;
  ListLegalCommands(commands);
  return commands;
}

// DuelOver may be thrown from deep inside an action to unwind it; it ends here, and the caller
// sees a normal return. Phases that turn out to be skipped are passed over before returning, so
// the next list is for a phase that can be played.
void Execute(const Option& command) {
  if (game().result) return;
  try {
    const Acting rule({}, game().turn.player);
    CarryOut(game().turn.player, command);
    if (!HasEnded()) PassSkippedPhases();
  } catch (const DuelOver&) {
  }
}

void PlayOneCommand() {
  // The list keeps its room from one command to the next; the question lends it.
  KeptList<Option> commands;
  ListLegalCommands(*commands);
  // The options are moved into the question and must be moved back before the pick is used, as it
  // is an index into them.
  Question question{Question::Kind::Command, game().turn.player, std::move(*commands)};
  const std::vector<int> picks = Ask(question);
  *commands = std::move(question.options);
  // An empty answer carries out nothing.
  if (!picks.empty()) Execute((*commands)[picks[0]]);
}

}  // namespace engine
