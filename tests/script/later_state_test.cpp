// The amounts and sides that an answer to a move or a battle reads of its event's or battle's card
// once that card has moved on. Each answer is run twice with the card moved on in one way, the
// second time with the moved card changed in its new place: its ATK and DEF, its Level, or the
// player who controls it. The Life Points that the answer's player and the opponent gain or lose,
// the ATK and DEF that it gives or takes, and whether it is offered at all, may not follow that
// later change: the card it answered is gone, and what it was then is what counts.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/battle.h"
#include "chain_links.h"
#include "game.h"
#include "random_player.h"
#include "script_board.h"
#include "turn/turn.h"
#include "zones/piles.h"
#include "zones/zones.h"

namespace {

constexpr EffectType kAnswers = EFFECT_TYPE_TRIGGER_O | EFFECT_TYPE_TRIGGER_F |
                                EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F | EFFECT_TYPE_ACTIVATE;

// The events of what happened to a card that the check lays, and where each leaves it.
struct MoveEvent {
  Code code;
  Location at;
};
constexpr MoveEvent kMoveEvents[] = {
    {EVENT_SUMMON_SUCCESS, LOCATION_MZONE},   {EVENT_FLIP_SUMMON_SUCCESS, LOCATION_MZONE},
    {EVENT_SPSUMMON_SUCCESS, LOCATION_MZONE}, {EVENT_TO_HAND, LOCATION_HAND},
    {EVENT_TO_GRAVE, LOCATION_GRAVE},         {EVENT_REMOVE, LOCATION_REMOVED},
    {EVENT_LEAVE_FIELD, LOCATION_GRAVE},      {EVENT_DESTROYED, LOCATION_GRAVE},
    {EVENT_RELEASE, LOCATION_GRAVE},          {EVENT_DISCARD, LOCATION_GRAVE},
    {EVENT_CONTROL_CHANGED, LOCATION_MZONE},
};

// The events of a battle, how far the battle has gone by then, and which of its cards each names.
enum class Stage { kDeclared, kDamageStep, kCalculated, kSent };
enum class Named { kAttacker, kTarget, kFighters, kDealer, kDestroyers, kDestroyed };
struct BattleEvent {
  Code code;
  Stage stage;
  Named eg;
};
constexpr BattleEvent kBattleEvents[] = {
    {EVENT_ATTACK_ANNOUNCE, Stage::kDeclared, Named::kAttacker},
    {EVENT_BE_BATTLE_TARGET, Stage::kDeclared, Named::kTarget},
    {EVENT_BATTLE_START, Stage::kDamageStep, Named::kFighters},
    {EVENT_BATTLE_CONFIRM, Stage::kDamageStep, Named::kFighters},
    {EVENT_PRE_DAMAGE_CALCULATE, Stage::kDamageStep, Named::kFighters},
    {EVENT_PRE_BATTLE_DAMAGE, Stage::kDamageStep, Named::kDealer},
    {EVENT_BATTLE_DAMAGE, Stage::kCalculated, Named::kDealer},
    {EVENT_BATTLED, Stage::kCalculated, Named::kFighters},
    {EVENT_BATTLE_DESTROYING, Stage::kSent, Named::kDestroyers},
    {EVENT_BATTLE_DESTROYED, Stage::kSent, Named::kDestroyed},
    {EVENT_DAMAGE_STEP_END, Stage::kSent, Named::kFighters},
};
// A quick effect or an activation that may be used in the Damage Step, before damage calculation.
constexpr BattleEvent kInTheDamageStep = {EVENT_FREE_CHAIN, Stage::kDamageStep, Named::kFighters};

// How the event's or battle's card moves on: before the answer is offered (as an earlier link's
// cost), or once the answer is activated and before it resolves.
enum class Move {
  kNone,
  kBanishedFirst,
  kToHandWhileWaiting,
  kToGraveWhileWaiting,
  kTakenWhileWaiting
};
// What then changes of the moved card in its new place: it is put on a player's field (and a twin
// of it, a plain card of the same data, on the other player's, so that each field holds as many
// monsters whichever it is), and its ATK and DEF or its Level are raised.
struct Change {
  bool on_field = false;
  Player field = PLAYER_0;
  bool attack = false;
  bool level = false;
};

const char* NameOf(Move move) {
  switch (move) {
    case Move::kNone:
      return "left where it was";
    case Move::kBanishedFirst:
      return "moved on by a cost before the answer was offered";
    case Move::kToHandWhileWaiting:
      return "sent to the hand while the answer waited";
    case Move::kToGraveWhileWaiting:
      return "sent to the Graveyard while the answer waited";
    case Move::kTakenWhileWaiting:
      return "taken by its controller's opponent while the answer waited";
  }
  return "";
}

std::string NameOf(const Change& change) {
  std::string text;
  if (change.on_field) {
    text += change.field == PLAYER_0 ? "put on the player's field" : "put on the opponent's field";
  }
  if (change.attack)
    text += std::string(text.empty() ? "" : ", ") + "its ATK and DEF raised by 700";
  if (change.level) text += std::string(text.empty() ? "" : ", ") + "its Level raised by 3";
  return text.empty() ? "left as it was" : text;
}

// The board that an answer is run on: who takes the turn, and for a move, whose card the event's
// card is and whether the other player controlled it; for a battle, whether it is a direct attack
// and who lost it.
struct Board {
  Player turn = PLAYER_0;
  Player owner = PLAYER_1;
  // The event's card controlled at its event by the player other than its owner; the player's
  // monster in a battle owned by the opponent.
  bool borrowed = false;
  bool direct = false;
  int loser = 0;            // 0: the target, 1: the attacker, 2: neither
  bool attacker = true;     // the battle's card that moves on: the attacker, or else the target
  bool low = false;         // the player has 1000 Life Points, below the monsters' ATK
  bool weaker = false;      // the player's monster has the lower ATK
  bool every_kind = false;  // the monsters laid are of every kind of monster at once
};

// What an answer did: whether it was offered, the Life Points each player gained or lost, and the
// ATK and DEF that it gave or took of each monster that stayed where it was.
struct Outcome {
  bool offered = false;
  engine::PerPlayer<int> lp = {};
  std::map<Passcode, std::pair<int, int>> stats;
  bool changed = false;  // the later change took: the card's ATK, Level or controller is other
  bool moved = false;    // the card did move on
  bool afresh = false;   // a selection since the move offered the moved card or its twin

  bool operator==(const Outcome& other) const {
    return offered == other.offered && lp[PLAYER_0] == other.lp[PLAYER_0] &&
           lp[PLAYER_1] == other.lp[PLAYER_1] && stats == other.stats;
  }
};

std::string Describe(const Outcome& outcome) {
  std::string text = outcome.offered ? "LP " : "not offered, LP ";
  text += std::to_string(outcome.lp[PLAYER_0]) + "/" + std::to_string(outcome.lp[PLAYER_1]);
  for (const auto& [code, stats] : outcome.stats) {
    text += ", " + std::to_string(code) + " ATK " + std::to_string(stats.first) + " DEF " +
            std::to_string(stats.second);
  }
  return text;
}

class Quiet : public engine::Observer {};

// Choices at will, noting whether a selection offers either of the cards watched: a card that has
// moved on is a new card, which an answer may find afresh and choose for what it is now.
class Watching : public runner::RandomPlayer {
 public:
  using RandomPlayer::RandomPlayer;
  // A selection of one card is asked too, so that it is seen.
  bool AsksEverything() const override { return true; }
  std::vector<Card> watched;
  bool saw = false;

 protected:
  int Weight(const engine::Question& question, const engine::Option& option) override {
    if (option.card && std::ranges::find(watched, option.card) != watched.end()) saw = true;
    return RandomPlayer::Weight(question, option);
  }
};

class AnswerRun {
 public:
  AnswerRun(const engine::CardDatabase& database, std::uint64_t seed)
      : seed_(seed),
        players_(runner::Dice(seed, 0)),
        duel_({.flags = DUEL_MODE_MR4}, database, StandardScripts(), players_, observer_) {}

  // Lays the board for the card's effect `only`, runs it with its card moved and changed, and
  // tells what it did. `why` is told why no board could be laid.
  Outcome Of(Passcode code, std::size_t only, const Board& board, Move move, const Change& change,
             std::size_t& effects, std::string& why) {
    engine::StartInMainPhase(board.turn, board.turn == PLAYER_0 ? 3 : 4);
    const std::size_t first_effect = duel_.effects.size();
    card_ = duel_.NewCard(PLAYER_0, code);
    effects = duel_.effects.size() - first_effect;
    Outcome outcome;
    if (only >= effects) return outcome;
    chosen_ = Effect(&duel_.effects[first_effect + only]);
    if (chosen_->id == 0 || chosen_->is_flag || !(chosen_->type & kAnswers)) return outcome;
    own_ = chosen_->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP);
    LayPool();
    Call call;
    if (board.low) Duel::SetLP(PLAYER_0, 1000);
    if (!Lay(board, call, why)) return outcome;
    // The condition is asked at the event. A trigger's is not asked again as it is offered: it goes
    // on the chain on what its event showed, its probes alone asked again. An activation's or a
    // quick effect's condition is asked again as it is offered. A forced trigger of the event goes
    // on the chain on its probes alone.
    const bool first = move == Move::kBanishedFirst;
    const bool trigger = chosen_->type & (EFFECT_TYPE_TRIGGER_O | EFFECT_TYPE_TRIGGER_F);
    const bool held = ConditionHolds(call);
    if (first) MoveOn(move, change, outcome);
    engine::RefreshNegationAndGrants();
    Snapshot before = Take();
    const bool probes = held && ProbesPass(call);
    outcome.offered = probes && (trigger || ConditionHolds(call));
    outcome.afresh = players_.saw;
    const bool forced = chosen_->type & EFFECT_TYPE_TRIGGER_F;
    if (!(forced ? probes : outcome.offered)) return outcome;
    engine::ChainLink& link = duel_.chain.links.emplace_back();
    link.info.chain_id = engine::NewChainId();
    link.info.triggering_effect = chosen_;
    link.info.triggering_player = PLAYER_0;
    link.card = card_;
    link.event = script_board::EventOf(call, static_cast<EventCode>(chosen_->code.value));
    engine::Relate(card_, link);
    Realign(1);
    for (const Callback* step : {&chosen_->cost, &chosen_->target}) {
      if (step->IsFunction()) engine::Perform(*step, call);
    }
    if (!first && move != Move::kNone) {
      MoveOn(move, change, outcome);
      engine::RefreshNegationAndGrants();
      // The moved card's own change is none of the answer's.
      const Snapshot now = Take();
      for (const auto& [key, stats] : now.stats) {
        if (Excluded(key, move)) before.stats[key] = stats;
      }
    }
    Realign(2);
    if (chosen_->operation.IsFunction()) engine::Perform(chosen_->operation, call);
    outcome.afresh = players_.saw;
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
    const Snapshot after = Take();
    for (Player side : BOTH_PLAYERS) outcome.lp[side] = after.lp[side] - before.lp[side];
    for (const auto& [key, stats] : after.stats) {
      if (Excluded(key, move)) continue;
      const auto was = before.stats.find(key);
      if (was == before.stats.end()) continue;
      const std::pair<int, int> given = {stats.first - was->second.first,
                                         stats.second - was->second.second};
      if (given != std::pair(0, 0)) outcome.stats[key] = given;
    }
    return outcome;
  }

  bool IsBattle() const { return battle_ != nullptr; }
  // Whether the effect answers a Special Summon, which a card put on the field anew makes again.
  bool AnswersASpecialSummon() const { return chosen_ && chosen_->code == EVENT_SPSUMMON_SUCCESS; }
  // Whether the card moved on is the card itself, for its own effect.
  bool MovesItself() const { return mover_ && mover_ == card_; }
  // Whether the effect answers a move or a battle that the check lays.
  bool Answers() const { return answers_; }

 private:
  struct Snapshot {
    engine::PerPlayer<int> lp;
    std::map<Passcode, std::pair<int, int>> stats;
  };

  // The chances and the choices at will start afresh at each step, so that the runs compared make
  // the same ones whatever the moves before took of them.
  void Realign(std::uint64_t stream) {
    engine::game().random = engine::Random(seed_ + stream);
    Watching fresh(runner::Dice(seed_, stream));
    fresh.watched = players_.watched;
    fresh.saw = players_.saw;
    players_ = fresh;
  }

  // The moved card and its twin give and take nothing of the answer's, once they have moved on.
  bool Excluded(Passcode key, Move move) const {
    return move != Move::kNone && move != Move::kTakenWhileWaiting &&
           (key == mover_code_ || key == twin_code_);
  }

  Snapshot Take() const {
    Snapshot snapshot;
    for (Player side : BOTH_PLAYERS) snapshot.lp[side] = Duel::GetLP(side);
    for (Card c : Duel::GetFieldGroup(PLAYER_0, LOCATION_MZONE, LOCATION_MZONE)) {
      if (c.IsFaceup()) snapshot.stats[c.GetOriginalCode()] = {c.GetAttack(), c.GetDefense()};
    }
    return snapshot;
  }

  bool ConditionHolds(const Call& call) const {
    return !chosen_->condition.IsFunction() || engine::PassesPresent(chosen_->condition, call);
  }

  bool ProbesPass(const Call& call) const {
    for (const Callback* probe : {&chosen_->cost, &chosen_->target}) {
      if (probe->IsFunction() && !engine::PassesPresent(*probe, call.AsProbe())) return false;
    }
    return true;
  }

  // A monster of every race, Attribute and kind of Main Deck monster, of the card's archetypes.
  PrintedData Wild(int attack, bool every_kind) {
    std::vector<Archetype> archetypes = card_->printed.setcodes;
    for (Archetype listed : card_->module->listed_series) archetypes.push_back(listed);
    constexpr CardType kEveryKind = TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_RITUAL;
    return {.code = next_plain_++,
            .type = TYPE_MONSTER | TYPE_EFFECT | (every_kind ? kEveryKind : TYPE_NONE),
            .setcodes = archetypes,
            .attribute = ATTRIBUTE_ALL,
            .race = RACE_ALL,
            .level = 4,
            .attack = attack,
            .defense = 1000};
  }

  Card LayNew(Card card, Player side, Location location) {
    const bool hidden = location & (LOCATION_HAND | LOCATION_DECK);
    const Position position = hidden                       ? POS_FACEDOWN_DEFENSE
                              : location == LOCATION_MZONE ? POS_FACEUP_ATTACK
                                                           : POS_FACEUP;
    duel_.LayOut(card, {side, location, Free(side, location), position});
    return card;
  }

  int Free(Player side, Location location) const {
    if (!(location & LOCATION_ONFIELD)) return engine::kOnTop;
    for (int sequence = 0; sequence < engine::kColumns; ++sequence) {
      if (!Duel::GetFieldCard(side, location, sequence)) return sequence;
    }
    return -1;
  }

  // A few plain cards of the card's likeness in every pile of both players, and a monster of each
  // on the field.
  void LayPool() {
    const auto likeness = script_board::Likeness::Of(card_);
    for (Player side : BOTH_PLAYERS) {
      for (auto [location, count] :
           {std::pair(LOCATION_DECK, 8), std::pair(LOCATION_HAND, 3), std::pair(LOCATION_GRAVE, 3),
            std::pair(LOCATION_REMOVED, 1), std::pair(LOCATION_MZONE, 1)}) {
        for (int i = 0; i < count; ++i) {
          const Passcode code = next_plain_++;
          LayNew(duel_.NewCard(
                     side, script_board::PlainCard(code, script_board::PlainMonsterType(code), 0,
                                                   likeness, i % 2 == 1, likeness.level)),
                 side, location);
        }
      }
    }
    script_board::LayExtraDeck(duel_, card_);
    // An Extra Deck monster of every kind, race and Attribute, for a summon that the card makes.
    PrintedData extra = Wild(2000, true);
    extra.type &= ~TYPE_RITUAL;
    duel_.LayOut(duel_.NewCard(PLAYER_0, extra),
                 {PLAYER_0, LOCATION_EXTRA, engine::kOnTop, POS_FACEDOWN_DEFENSE});
    // The card itself, in its range.
    const CardType type = card_->printed.type;
    const Location range = chosen_->range;
    engine::Place place = {PLAYER_0, LOCATION_SZONE, 4, POS_FACEUP};
    if (type & TYPE_FIELD) place.sequence = engine::kFieldZone;
    if (!(chosen_->type & EFFECT_TYPE_ACTIVATE) && !own_) {
      if (range & LOCATION_MZONE && type & TYPE_MONSTER) {
        place = {PLAYER_0, LOCATION_MZONE, 4, POS_FACEUP_ATTACK};
      } else if (!(range & (LOCATION_SZONE | LOCATION_FZONE))) {
        for (Location pile : {LOCATION_GRAVE, LOCATION_REMOVED, LOCATION_HAND}) {
          if (range & pile) {
            place = {PLAYER_0, pile, engine::kOnTop,
                     pile == LOCATION_HAND ? POS_FACEDOWN_DEFENSE : POS_FACEUP};
            break;
          }
        }
      }
    } else if (own_ && type & TYPE_MONSTER) {
      place = {PLAYER_0, LOCATION_MZONE, 4, POS_FACEUP_ATTACK};
    }
    duel_.LayOut(card_, place);
  }

  // Lays the event or the battle that the effect answers, and the call of it.
  bool Lay(const Board& board, Call& call, std::string& why) {
    for (const BattleEvent& kind : kBattleEvents) {
      if (kind.code == chosen_->code) {
        answers_ = true;
        battle_ = &kind;
        return LayBattle(board, call, why);
      }
    }
    if (chosen_->code == EVENT_FREE_CHAIN && chosen_->flags & EFFECT_FLAG_DAMAGE_STEP &&
        chosen_->type & (EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F | EFFECT_TYPE_ACTIVATE)) {
      answers_ = true;
      battle_ = &kInTheDamageStep;
      return LayBattle(board, call, why);
    }
    for (const MoveEvent& kind : kMoveEvents) {
      if (kind.code == chosen_->code) {
        answers_ = true;
        return LayMove(kind, board, call, why);
      }
    }
    return false;
  }

  bool LayMove(const MoveEvent& kind, const Board& board, Call& call, std::string& why) {
    // The card's own event is its own; another's is of a monster of either player's.
    Card event_card = card_;
    if (own_) {
      if (!card_.IsMonster()) {
        why = "its own event's card is no monster, which has no ATK, Level or controller";
        return false;
      }
      if (board.owner != PLAYER_0) return false;
    } else {
      event_card = duel_.NewCard(board.owner, Wild(1800, board.every_kind));
    }
    const Player controller = board.borrowed ? board.owner.Opponent() : board.owner;
    const Player by = board.owner.Opponent();
    const engine::Place at = {
        board.owner, kind.at,
        kind.at == LOCATION_MZONE ? Free(controller, LOCATION_MZONE) : engine::kOnTop,
        kind.at == LOCATION_HAND    ? POS_FACEDOWN_DEFENSE
        : kind.at == LOCATION_MZONE ? POS_FACEUP_ATTACK
                                    : POS_FACEUP};
    engine::Place laid = at;
    if (kind.at == LOCATION_MZONE) laid.controler = controller;
    if (laid.sequence < 0) return false;
    duel_.LayOut(event_card, laid);
    script_board::GiveAPast(event_card, by, chosen_, Card(), {});
    if (kind.at != LOCATION_MZONE) {
      engine::NoteWriteTo(event_card);
      event_card->previous.controler = controller;
      event_card->previous_on_field.controler = controller;
    }
    if (kind.code == EVENT_CONTROL_CHANGED && !board.borrowed) return false;
    mover_ = event_card;
    mover_code_ = event_card.GetOriginalCode();
    call = script_board::Heard({.e = chosen_,
                                .tp = PLAYER_0,
                                .eg = Group(event_card),
                                .ep = by,
                                .re = chosen_,
                                .r = script_board::kEveryReason,
                                .rp = by,
                                .c = card_});
    return true;
  }

  bool LayBattle(const Board& board, Call& call, std::string& why) {
    const Card own_fighter =
        own_ && card_.IsMonster()
            ? card_
            : duel_.NewCard(board.borrowed ? PLAYER_1 : PLAYER_0,
                            Wild(board.weaker ? 1500 : 1800, board.every_kind));
    if (own_ && !card_.IsMonster()) {
      why = "its own battle's card is no monster";
      return false;
    }
    const Card opposing = duel_.NewCard(PLAYER_1, Wild(1700, board.every_kind));
    for (Card fighter : {own_fighter, opposing}) {
      if (fighter != card_)
        LayNew(fighter, fighter == opposing ? PLAYER_1 : PLAYER_0, LOCATION_MZONE);
      if (!fighter.IsLocation(LOCATION_MZONE)) return false;
    }
    const Card attacker = board.turn == PLAYER_0 ? own_fighter : opposing;
    const Card target = board.direct ? Card() : attacker == own_fighter ? opposing : own_fighter;
    if (board.direct) {
      const Card other = attacker == own_fighter ? opposing : own_fighter;
      if (other == card_) return false;
      duel_.LayOut(other, {other.GetOwner(), LOCATION_GRAVE, engine::kOnTop, POS_FACEUP});
    }
    const int loser_kind = board.direct ? 2 : board.loser;
    const Card loser = loser_kind == 0 ? target : loser_kind == 1 ? attacker : Card();
    // The card that moves on: not the card itself, whose own move is another check's.
    mover_ = board.attacker ? attacker : target;
    if (!mover_ || mover_ == card_) return false;
    mover_code_ = mover_.GetOriginalCode();
    engine::Battle& battle =
        script_board::LayDeclaredBattle(attacker, target, battle_->stage != Stage::kDeclared);
    std::vector<Card> fighters = {attacker};
    if (target) fighters.push_back(target);
    const Card dealer = board.direct      ? attacker
                        : !loser          ? Card()
                        : loser == target ? attacker
                                          : target;
    const Player damaged = board.direct ? attacker.GetControler().Opponent()
                           : loser      ? loser.GetControler()
                                        : PLAYER_1;
    if (battle_->stage >= Stage::kDamageStep && battle_->eg == Named::kDealer) {
      engine::PerPlayer<int> damage = {};
      if (dealer) damage[damaged] = 800;
      battle.damage = damage;
    }
    if (battle_->stage >= Stage::kCalculated) {
      battle.calculated = true;
      battle.calculation_over = true;
      if (loser) {
        const Card winner = loser == attacker ? target : attacker;
        engine::NoteWriteTo(loser);
        loser->status |= STATUS_BATTLE_DESTROYED;
        loser->cause = {REASON_BATTLE | REASON_DESTROY, winner.GetControler(), {}, winner};
        battle.destroyed.push_back(engine::Fighter::Of(loser));
      }
    }
    if (battle_->stage == Stage::kSent && loser) {
      if (loser == card_) return false;
      const engine::Cause cause = loser->cause;
      const engine::Place was = loser->place;
      const CardSnapshot on_field = CardSnapshot::Of(loser);
      duel_.LayOut(loser, {loser.GetOwner(), LOCATION_GRAVE, engine::kOnTop, POS_FACEUP});
      engine::NoteWriteTo(loser);
      loser->status &= ~STATUS_BATTLE_DESTROYED;
      loser->cause = cause;
      loser->previous = was;
      loser->previous_on_field = on_field;
    }
    Group eg;
    Player rp = attacker.GetControler();
    switch (battle_->eg) {
      case Named::kAttacker:
        eg = Group(attacker);
        break;
      case Named::kTarget:
        if (target) eg = Group(target);
        break;
      case Named::kFighters:
        for (Card fighter : fighters) eg.AddCard(fighter);
        break;
      case Named::kDealer:
        if (dealer) eg = Group(dealer);
        if (dealer) rp = dealer.GetControler();
        break;
      case Named::kDestroyers:
        if (loser) eg = Group(loser == attacker ? target : attacker);
        break;
      case Named::kDestroyed:
        if (loser) eg = Group(loser);
        if (loser) rp = loser->cause.player;
        break;
    }
    if (eg.empty() || (own_ && !eg.IsContains(card_))) return false;
    const bool damage_event = battle_->eg == Named::kDealer;
    call = script_board::Heard(
        {.e = chosen_,
         .tp = PLAYER_0,
         .eg = eg,
         .ep = damage_event ? damaged : attacker.GetControler(),
         .ev = damage_event ? 800 : 0,
         .r = battle_->eg == Named::kDestroyed ? REASON_BATTLE | REASON_DESTROY : REASON_BATTLE,
         .rp = rp,
         .c = card_});
    return true;
  }

  // Moves the moved card on, and changes it in its new place.
  void MoveOn(Move move, const Change& change, Outcome& outcome) {
    const Card card = mover_;
    const int life = card->real_field_id;
    const Player owner = card.GetOwner();
    const Player controller = card.GetControler();
    const Effect mover = Effect::CreateEffect(card_).SetType(EFFECT_TYPE_ACTIVATE);
    {
      engine::Acting acting(mover, owner.Opponent());
      switch (move) {
        case Move::kNone:
          break;
        case Move::kBanishedFirst:
          if (card.IsLocation(LOCATION_REMOVED)) {
            Duel::SendtoHand(card, REASON_COST);
          } else {
            Duel::Remove(card, POS_FACEUP, REASON_COST);
          }
          break;
        case Move::kToHandWhileWaiting:
          if (card.IsLocation(LOCATION_HAND)) {
            Duel::SendtoGrave(card, REASON_EFFECT);
          } else {
            Duel::SendtoHand(card, REASON_EFFECT);
          }
          break;
        case Move::kToGraveWhileWaiting:
          if (card.IsLocation(LOCATION_GRAVE)) {
            Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
          } else {
            Duel::SendtoGrave(card, REASON_EFFECT);
          }
          break;
        case Move::kTakenWhileWaiting:
          if (card.IsLocation(LOCATION_MZONE)) {
            Duel::GetControl(card, card.GetControler().Opponent());
          }
          break;
      }
    }
    outcome.moved = move == Move::kTakenWhileWaiting
                        ? card.IsLocation(LOCATION_MZONE) && card.GetControler() != controller
                        : card->real_field_id != life;
    const int attack = card.GetAttack(), level = card.GetLevel();
    bool changed = true;
    if (change.on_field) {
      // A twin of its data, on the other player's field.
      PrintedData printed = card->printed;
      printed.code = next_plain_++;
      const Card twin = duel_.NewCard(change.field.Opponent(), printed);
      twin_code_ = printed.code;
      LayNew(twin, change.field.Opponent(), LOCATION_GRAVE);
      for (auto [put, side] :
           {std::pair(card, change.field), std::pair(twin, change.field.Opponent())}) {
        engine::Acting acting(mover, side);
        PutOnField(put, side);
      }
      changed = card.IsLocation(LOCATION_MZONE) && card.IsControler(change.field) &&
                twin.IsLocation(LOCATION_MZONE);
      players_.watched.push_back(twin);
    }
    for (auto [wanted, code, value] : {std::tuple(change.attack, EFFECT_UPDATE_ATTACK, 700),
                                       std::tuple(change.attack, EFFECT_UPDATE_DEFENSE, 700),
                                       std::tuple(change.level, EFFECT_UPDATE_LEVEL, 3)}) {
      if (!wanted) continue;
      Effect raise = Effect::CreateEffect(card);
      raise.SetType(EFFECT_TYPE_SINGLE)
          .SetCode(code)
          .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CANNOT_DISABLE)
          .SetValue(value);
      card.RegisterEffect(raise);
    }
    engine::RefreshNegationAndGrants();
    if (change.attack) changed = changed && card.GetAttack() != attack;
    if (change.level) changed = changed && card.GetLevel() != level;
    outcome.changed = changed;
    players_.watched.push_back(card);
  }

  void PutOnField(Card card, Player side) {
    if (card.IsLocation(LOCATION_MZONE)) return;
    Duel::SpecialSummon(card, side,
                        {.to = side,
                         .ignore_conditions = true,
                         .ignore_revive_limit = true,
                         .position = POS_FACEUP_ATTACK});
  }

  std::uint64_t seed_;
  Watching players_;
  Quiet observer_;
  engine::Game duel_;
  Card card_;
  Effect chosen_;
  bool own_ = false;
  const BattleEvent* battle_ = nullptr;
  Card mover_;
  Passcode mover_code_ = 0;
  Passcode twin_code_ = 0;
  bool answers_ = false;
  Passcode next_plain_ = script_board::kFirstPlainCode;
};

// The boards tried, in turn, until one offers the answer with its card left where it was.
std::vector<Board> Boards(bool battle) {
  std::vector<Board> boards;
  for (bool every_kind : {false, true}) {
    for (bool low : {false, true}) {
      for (bool weaker : {false, true}) {
        for (bool borrowed : {false, true}) {
          if ((weaker || borrowed) && !battle) continue;
          for (Player turn : BOTH_PLAYERS) {
            if (battle) {
              for (bool direct : {false, true}) {
                for (int loser : {0, 1, 2}) {
                  if (direct && loser != 2) continue;
                  for (bool attacker : {true, false}) {
                    if (direct && !attacker) continue;
                    boards.push_back({.turn = turn,
                                      .borrowed = borrowed,
                                      .direct = direct,
                                      .loser = loser,
                                      .attacker = attacker,
                                      .low = low,
                                      .weaker = weaker,
                                      .every_kind = every_kind});
                  }
                }
              }
            } else {
              for (Player owner : {PLAYER_1, PLAYER_0}) {
                for (bool lent : {false, true}) {
                  boards.push_back({.turn = turn,
                                    .owner = owner,
                                    .borrowed = lent,
                                    .low = low,
                                    .every_kind = every_kind});
                }
              }
            }
          }
        }
      }
    }
  }
  return boards;
}

std::string NameOf(const Board& board, bool battle) {
  std::string text = board.turn == PLAYER_0 ? "in the player's turn" : "in the opponent's turn";
  if (battle) {
    text += board.direct       ? ", a direct attack"
            : board.loser == 0 ? ", the target lost"
            : board.loser == 1 ? ", the attacker lost"
                               : ", neither lost";
    text += board.attacker ? ", the attacker moved on" : ", the target moved on";
  } else {
    text += board.owner == PLAYER_0 ? ", the event's card the player's"
                                    : ", the event's card the opponent's";
    if (board.borrowed) text += ", controlled by the other player";
  }
  if (battle && board.weaker) text += ", the player's monster the weaker";
  if (battle && board.borrowed) text += ", the player's monster the opponent's own";
  if (board.low) text += ", the player at 1000 Life Points";
  if (board.every_kind) text += ", of every kind of monster";
  return text;
}

// The moves tried, and the pairs of changes of the moved card that each is run with.
constexpr Move kMoves[] = {Move::kBanishedFirst, Move::kToHandWhileWaiting,
                           Move::kToGraveWhileWaiting};
constexpr std::pair<Change, Change> kChanges[] = {
    {{}, {.attack = true}},
    {{}, {.level = true}},
    {{.on_field = true, .field = PLAYER_0}, {.on_field = true, .field = PLAYER_1}},
    {{.on_field = true, .field = PLAYER_1}, {.on_field = true, .field = PLAYER_1, .attack = true}},
};

// The cards whose own words read the card of their event or battle wherever it is now, so that a
// later change of it is theirs to follow.
constexpr Passcode kReadsTheCardAsItIsNow[] = {0};

// The effects (a passcode, and the effect's place in order of creation from 1) whose faults this
// check has found and that await their mends: their faults are told, not failed.
constexpr std::pair<Passcode, int> kAwaitingMends[] = {
    {0, 0},
};

TEST(LaterState, NoAnswerFollowsItsMovedCardsLaterState) {
  const auto database = script_board::BundledDatabase();
  std::size_t answers = 0, offered = 0, compared = 0, afresh = 0;
  // The pairs of changes that did not take, or whose move did not, by the pair.
  std::map<std::string, std::size_t> untaken;
  std::vector<std::string> unreached;
  std::map<std::string, std::size_t> whys;
  // The faults found of the effects that await their mends, which are told and not failed, and
  // those effects of them that no longer fault.
  std::vector<std::string> awaiting;
  std::set<std::pair<Passcode, int>> still_faulting;
  const auto report = [&](Passcode code, std::size_t only, const std::string& fault) {
    const std::pair<Passcode, int> effect = {code, static_cast<int>(only + 1)};
    if (std::ranges::find(kAwaitingMends, effect) != std::end(kAwaitingMends)) {
      awaiting.push_back(fault);
      still_faulting.insert(effect);
      return;
    }
    ADD_FAILURE() << fault;
  };
  for (const ScriptEntry& script : BundledScripts()) {
    if (!database.Find(script.code)) continue;
    if (std::ranges::find(kReadsTheCardAsItIsNow, script.code) !=
        std::end(kReadsTheCardAsItIsNow)) {
      continue;
    }
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      std::string why;
      bool battle = false, answers_one = false;
      // The first board that offers it, and the first too on which the event's or the player's
      // monster is one that the other player owns.
      std::vector<std::pair<Board, Outcome>> found;
      // Whether the effect answers a move or a battle at all, and which board offers it.
      for (bool as_battle : {true, false}) {
        for (const Board& board : Boards(as_battle)) {
          AnswerRun run(database, 7);
          std::size_t count = 0;
          std::string board_why;
          const Outcome outcome =
              run.Of(script.code, only, board, Move::kNone, {}, count, board_why);
          effects = count;
          if (!run.Answers() || run.IsBattle() != as_battle) break;
          answers_one = true;
          battle = as_battle;
          if (!board_why.empty()) why = board_why;
          if (outcome.offered && (found.empty() || (board.borrowed && !found[0].first.borrowed))) {
            found.emplace_back(board, outcome);
            if (found.size() == 2 || board.borrowed) break;
          }
        }
        if (!found.empty() || answers_one) break;
      }
      if (!answers_one) continue;
      ++answers;
      const std::string subject =
          "c" + std::to_string(script.code) + " effect " + std::to_string(only + 1);
      if (found.empty()) {
        const std::string reason = why.empty() ? "no board laid offers it" : why;
        unreached.push_back(subject + ": " + reason);
        ++whys[reason];
        continue;
      }
      ++offered;
      for (const auto& [board_found, left] : found) {
        bool itself = false, resummoned = false;
        {
          AnswerRun run(database, 7);
          std::size_t count = 0;
          std::string unused;
          run.Of(script.code, only, board_found, Move::kNone, {}, count, unused);
          itself = run.MovesItself();
          resummoned = run.AnswersASpecialSummon();
        }
        for (Move move : kMoves) {
          // A card's own trigger is lost with a move of the card before it is offered; taken, it is
          // still the card, and what it reads of itself is its own.
          if (itself && move == Move::kBanishedFirst) continue;
          for (const auto& [first_change, second_change] : kChanges) {
            // A card Special Summoned anew is a card of a new event of the kind that it answers.
            if (resummoned && first_change.on_field) {
              ++untaken["a Special Summon anew, which it answers: " + NameOf(first_change) + " / " +
                        NameOf(second_change)];
              continue;
            }
            std::size_t count = 0;
            std::string unused;
            // One duel at a time: each is the engine's current one while it lives.
            const auto run = [&](const Change& change) {
              AnswerRun answer(database, 7);
              return answer.Of(script.code, only, board_found, move, change, count, unused);
            };
            const Outcome one = run(first_change);
            const Outcome other = run(second_change);
            const std::string pair = NameOf(first_change) + " / " + NameOf(second_change);
            if (!one.moved || !one.changed || !other.moved || !other.changed) {
              ++untaken[pair];
              continue;
            }
            if (one.afresh || other.afresh) {
              ++afresh;
              continue;
            }
            ++compared;
            if (one == other) continue;
            report(script.code, only,
                   subject + ", " + NameOf(board_found, battle) + ", its card " + NameOf(move) +
                       ", " + NameOf(first_change) + ": " + Describe(one) + "; " +
                       NameOf(second_change) + ": " + Describe(other));
          }
        }
        // A card taken is still the one the answer holds, and what it reads of it follows it there;
        // but what goes to the player or to a monster of the player's, as the battle or the event
        // told them apart, does not go over to the other one.
        std::size_t count = 0;
        std::string unused;
        AnswerRun taken(database, 7);
        const Outcome outcome =
            taken.Of(script.code, only, board_found, Move::kTakenWhileWaiting, {}, count, unused);
        if (!itself && outcome.moved && outcome.offered && !outcome.afresh) {
          ++compared;
          // Life Points or a change of ATK or DEF that went to one player or monster had the card
          // stayed, and to another, and not to the first, once it was taken.
          bool lost = false, gained = false;
          for (Player side : BOTH_PLAYERS) {
            lost = lost || (left.lp[side] != 0 && outcome.lp[side] == 0);
            gained = gained || (outcome.lp[side] != 0 && left.lp[side] == 0);
          }
          bool elsewhere = lost && gained;
          lost = gained = false;
          for (const auto& [key, given] : outcome.stats)
            gained = gained || !left.stats.contains(key);
          for (const auto& [key, given] : left.stats) lost = lost || !outcome.stats.contains(key);
          elsewhere = elsewhere || (lost && gained);
          if (elsewhere) {
            report(script.code, only,
                   subject + ", " + NameOf(board_found, battle) + ", its card " +
                       NameOf(Move::kTakenWhileWaiting) + ": " + Describe(outcome) +
                       "; left where it was: " + Describe(left));
          }
        }
      }
    }
  }
  std::printf(
      "Of %zu effects that answer a move or a battle, %zu were offered on a board laid, and %zu "
      "pairs of runs were compared; %zu pairs were not, as a selection since the move offered the "
      "moved card, which is then a new card that the answer may find afresh.\n",
      answers, offered, compared, afresh);
  std::printf("Faults of the effects that await their mends:\n");
  for (const std::string& line : awaiting) std::printf("  %s\n", line.c_str());
  for (const auto& effect : kAwaitingMends) {
    if (effect.first != 0 && !still_faulting.contains(effect)) {
      std::printf("  c%u effect %d faults no more: it may come off the list of those awaiting\n",
                  static_cast<unsigned>(effect.first), effect.second);
    }
  }
  std::printf("Pairs not compared, as the move or a change could not be made:\n");
  for (const auto& [pair, count] : untaken) std::printf("  %zu: %s\n", count, pair.c_str());
  std::printf(
      "Not played at all: the effects that a card makes only as another of its effects resolves "
      "(granted on a summon, say), which a card made anew does not hold; and the lasting effects "
      "that give ATK or DEF for a battle, which answer no event.\n");
  std::printf("Effects not reached:\n");
  for (const std::string& line : unreached) std::printf("  %s\n", line.c_str());
  std::printf("Not reached, by the kind of why:\n");
  for (const auto& [why, count] : whys) std::printf("  %zu: %s\n", count, why.c_str());
}

}  // namespace
