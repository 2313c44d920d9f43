/*
 * Plays one short random duel built around the subject and records which of its effects resolve.
 * PlayRound picks an effect to focus on, lays the scene inside the running duel and fills Cast
 * with the copies made there. LeaningPlayers and Scorer hold references to that Cast, so they
 * recognise nothing of the subject until then. The players weight their choices toward the
 * subject, while Scorer marks resolved effects in the Subject itself and hands missed queries to
 * the WishFinder.
 */
#include "round.h"

#include <algorithm>

#include "input.h"
#include "random_player.h"
#include "scene.h"
#include "wishes.h"

namespace runner {
namespace {

using engine::Command;
using engine::Question;

constexpr int kCommandsInARound = 80;

// The subject's part in one duel.
class Cast {
 public:
  // Pairs the effects of each copy with the subject's records, whose numbers count from 1: number
  // 2 is effects[1]. The pairs keep pointers into subject.effects, so its elements must stay where
  // they are while the duel runs.
  void Take(Subject& subject, Scene scene) {
    scene_ = std::move(scene);
    for (Card copy : scene_.copies) {
      for (ActivatedEffect& known : subject.effects) {
        if (known.number > std::ssize(copy->effects)) continue;
        effects_.emplace_back(copy->effects[known.number - 1], &known);
      }
    }
  }

  bool IsCopy(Card card) const { return std::ranges::count(scene_.copies, card) > 0; }
  bool IsCue(Card card) const { return std::ranges::count(scene_.cues, card) > 0; }

  // Null unless it is one of the subject's activated effects.
  ActivatedEffect* Find(Effect effect) const {
    for (auto [own, known] : effects_) {
      if (own == effect) return known;
    }
    return nullptr;
  }

 private:
  Scene scene_;
  std::vector<std::pair<Effect, ActivatedEffect*>> effects_;
};

class Scorer : public Referee {
 public:
  Scorer(const Cast& cast, WishFinder& wishes, std::ostream* log)
      : Referee(log), cast_(cast), wishes_(wishes) {}

  void Resolved(Effect effect) override {
    // Writes through to the caller's Subject. The players see it at once: the effect's weight
    // drops from 20'000 to appetite_.
    if (ActivatedEffect* known = cast_.Find(effect)) known->resolved = true;
  }

  bool WantsMisses() const override { return true; }
  void Missed(const Query& query, int wanted) override {
    const Effect effect = engine::game().actor.effect;
    if (!effect || !cast_.IsCopy(effect->bearer)) return;
    const ActivatedEffect* known = cast_.Find(effect);
    // A summoning procedure may have no record among the known effects and is then considered with
    // a null one; other effects without a record are dropped.
    if (known || effect->code == EFFECT_SPSUMMON_PROC) wishes_.Consider(known, query, wanted);
  }

  void Faulted(const engine::Fault& fault) override {
    if (!wishes_.is_pretending()) Referee::Faulted(fault);
  }

 private:
  const Cast& cast_;
  WishFinder& wishes_;
};

bool IsAboutBattle(EventCode event) {
  // Relies on the numeric order of the event codes: whatever lies between these two counts as
  // battle. The phase events are sums and need tests of their own.
  return (event >= EVENT_ATTACK_ANNOUNCE && event <= EVENT_DAMAGE_STEP_END) ||
         event == EVENT_PHASE + PHASE_BATTLE || event == EVENT_PHASE + PHASE_BATTLE_START;
}

// Two players who bring the subject into play and do things to it. How busy they are otherwise
// differs from round to round: a quiet duel keeps its board, a busy one makes things happen.
class LeaningPlayers : public RandomPlayer {
 public:
  LeaningPlayers(const Cast& cast, const ActivatedEffect* focus, Dice& dice)
      : RandomPlayer(Dice(dice.Next(), 0)), cast_(cast) {
    for (Player player : BOTH_PLAYERS) bustle_[player] = dice.OneOf({2, 10, 40, 100});
    const bool battles = focus && IsAboutBattle(focus->event);
    flips_ =
        focus && (focus->event == EVENT_FLIP_SUMMON || focus->event == EVENT_FLIP_SUMMON_SUCCESS);
    aggression_ = battles || dice.Percent(35) ? 400 : 40;
    attraction_ = dice.OneOf({1, 10, 40, 40});
    appetite_ = dice.OneOf({20, 300, 1500});
  }

 private:
  int Weight(const Question& question, const engine::Option& option) override {
    const int usual = RandomPlayer::Weight(question, option);
    const bool is_copy = cast_.IsCopy(option.card);
    switch (question.kind) {
      case Question::Kind::Command:
      case Question::Kind::Response:
      case Question::Kind::Trigger:
        return WeightOfAction(question, option, usual);
      case Question::Kind::Cards:
      case Question::Kind::AttackTarget:
        return is_copy ? usual * attraction_ : usual;
      case Question::Kind::Toggle:
        return is_copy && option.value == 0 ? usual * attraction_ : usual;
      default:
        return usual;
    }
  }

  int WeightOfAction(const Question& question, const engine::Option& option, int usual) const {
    const bool is_copy = cast_.IsCopy(option.card);
    // Comes before the commands, so that an effect still to resolve outweighs even the summon of a
    // copy, 20'000 to 2000.
    if (const ActivatedEffect* known = cast_.Find(option.effect)) {
      return known->resolved ? appetite_ : 20'000;
    }
    switch (option.command) {
      case Command::Summon:
      case Command::SpecialSummon:
        if (is_copy) return 2000;
        break;
      case Command::Reposition:
        if (is_copy && !option.card.IsAttackPos()) return 300;
        // Here any face-down card will do, not just a copy, because the effect may answer another
        // monster's Flip Summon.
        if (flips_ && option.card.IsFacedown()) return 300;
        break;
      case Command::Attack:
        return is_copy ? 5 * aggression_ : aggression_;
      case Command::ToBattlePhase:
        return aggression_ / 2;
      case Command::ToMainPhase2:
      case Command::EndTurn:
        // Not scaled by bustle_, so a player with little bustle is relatively more likely to end
        // the phase or the turn than to act.
        return usual;
      default:
        break;
    }
    if (cast_.IsCue(option.card) && option.effect) {
      return question.kind == Question::Kind::Response ? 60 : 600;
    }
    if (question.kind == Question::Kind::Trigger) return usual;
    const int weight = usual * bustle_[question.player] / 100;
    // The 1 keeps the weight above 0 when the division leaves nothing: a usual 100 at a bustle of
    // 2 gives 2, and for a response 2 / 8 is 0.
    return 1 + (question.kind == Question::Kind::Response ? weight / 8 : weight);
  }

  const Cast& cast_;
  bool flips_;                     // whether the effect in focus answers a Flip Summon
  engine::PerPlayer<int> bustle_;  // in percent of the usual
  int aggression_;
  int attraction_;  // of the subject, when cards are chosen
  int appetite_;    // for its effects that have resolved already
};

}  // namespace

std::vector<DuelError> PlayRound(const CardPool& pool, Subject& subject, std::uint64_t seed,
                                 std::ostream* log) {
  Dice dice(seed, 0);
  const std::vector<ActivatedEffect*> open = subject.Unresolved();
  ActivatedEffect* focus = open.empty() ? nullptr : dice.OneOf(open);
  engine::Rules rules = dice.Percent(12) ? dice.OneOf(Modes()).rules : engine::Rules();
  if (pool.database.FamilyOf(subject.printed.code).starts_with("goat_")) {
    rules = ModeNamed("goat").rules;
  }
  rules.seed = seed;
  const Player first = dice.Percent(60) ? kSubjectsOwner : kSubjectsOwner.Opponent();
  const int first_turn = dice.Between(2, 5);
  // Starting on turn 4 with 2 more, the round covers turns 4, 5 and 6 unless the command limit
  // ends it first.
  const int last_turn = first_turn + dice.OneOf({1, 1, 2, 2, 3, 6});

  Cast cast;
  // Draws from the same dice as the scene, and before it, so one more draw in this constructor
  // changes the board that a seed gives.
  LeaningPlayers players(cast, focus, dice);
  WishFinder wishes(subject, focus, Dice(seed, 1));
  Scorer scorer(cast, wishes, log);
  engine::Game duel(rules, pool.database, pool.scripts, players, scorer);
  const auto begin = [&] {
    engine::StartInMainPhase(first, first_turn);
    // Needs the duel to be running, and comes before Adjust so that the copies are known by the
    // time the engine acts on the board.
    cast.Take(subject, LayOutScene(subject, focus, dice));
    engine::Adjust();
    engine::OpenWindow();
  };
  int commands = 0;
  scorer.Run(begin,
             [&] { return duel.turn.count <= last_turn && ++commands <= kCommandsInARound; });
  return scorer.errors();
}

}  // namespace runner
