// Puts one effect on the chain twice, as two copies of its card or as one card that uses it again
// while its first link waits, each link for a target and an event of its own: the link below must
// act as it does alone. Link 1 goes on the chain, then link 2 above it, on other targets where it
// has a choice and for another event, and resolves before it; then link 1 resolves. Alone, link 1
// finds the state that link 2 wrote (its effect's labels, and the duel's states that the scripts
// keep) as link 1 left it, and sees all the rest as link 2 left it. Link 1 must move and choose the
// same cards, and be offered the same choices, either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "chain_links.h"
#include "game.h"
#include "link_on_chain.h"
#include "log.h"
#include "random_player.h"
#include "script_board.h"
#include "turn/turn.h"
#include "zones/piles.h"
#include "zones/zone_layout.h"

namespace {

constexpr EffectType kTriggers = EFFECT_TYPE_TRIGGER_O | EFFECT_TYPE_TRIGGER_F;
// The effects that a chain can hold twice: those that may answer a link or an event.
constexpr EffectType kChainable =
    kTriggers | EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F | EFFECT_TYPE_FLIP | EFFECT_TYPE_ACTIVATE;
constexpr std::size_t kMostKin = 24;
// How many of the answers that link 1 left link 2 tries, one in each play, at its first choice.
constexpr int kPicks = 4;

// What the board holds beyond its plain cards, where a probe asks it: nothing more; the events'
// cards summoned and moved in every way before their events, by the link's player's opponent or by
// its player, or by the opponent with a battle that has just been fought; the opponent's
// face-down monster and Set card; the first monster that the card names or its family holds
// face-up on the player's field; or Normal Monsters for the plain Main Deck monsters.
enum class Setting {
  kPlain,
  kPastByTheOpponent,
  kPastByThePlayer,
  kInABattle,
  kWithSetCards,
  kWithKinOnTheField,
  kWithNormalMonsters
};

// Whose the second link is: the same card's, which uses its effect again, a second copy's, or a
// copy of the opponent's, whose count shared by the name is their own.
enum class Second { kSameCard, kCopy, kTheirCopy };

// The events that come once in a window of their own, with no cost or resolution that could raise
// them again while a link that answered them waits: a phase, the draw, a Normal, Flip or Set
// summon, and the steps of a battle.
bool ComesOnceInItsWindow(Code event) {
  if (event.value >= EVENT_PHASE && event.value < EVENT_CUSTOM) return true;
  constexpr Code kOnce[] = {EVENT_PREDRAW,
                            EVENT_SUMMON_SUCCESS,
                            EVENT_FLIP_SUMMON_SUCCESS,
                            EVENT_MSET,
                            EVENT_SSET,
                            EVENT_ATTACK_ANNOUNCE,
                            EVENT_ATTACK_DISABLED,
                            EVENT_BE_BATTLE_TARGET,
                            EVENT_BATTLE_START,
                            EVENT_BATTLE_CONFIRM,
                            EVENT_PRE_DAMAGE_CALCULATE,
                            EVENT_PRE_BATTLE_DAMAGE,
                            EVENT_BATTLE_DAMAGE,
                            EVENT_BATTLED,
                            EVENT_BATTLE_DESTROYING,
                            EVENT_BATTLE_DESTROYED,
                            EVENT_DAMAGE_STEP_END,
                            EVENT_TURN_END};
  return std::ranges::find(kOnce, event) != std::end(kOnce);
}

// Whether the effect can have two links in one chain of this kind. A count shared by the card's
// name stops the second before the first resolves, for the player's own copies. One card uses its
// effect again while the first link waits where it is a quick effect, or a trigger of an event that
// can come again before the first link is made: of other cards', or of its own, which under the
// rules where a card's own trigger follows it as it moves on waits for each event. With a count of
// its own, that count must be renewed before the second link: by the move of its own event, or, for
// a monster, by a cost that turns it face-down and flips it face-up again. A Spell or Trap that is
// on the chain, and a count of the duel, are none of these.
bool CanChainTwice(Effect effect, Second second) {
  const engine::CountLimit& count = effect->count;
  const bool counted = effect->flags & EFFECT_FLAG_COUNT_LIMIT;
  const bool by_name =
      counted && count.code != CountCode() && !(count.kind & EFFECT_COUNT_CODE_SINGLE);
  // The opponent's copy is played only where the player's own could not be.
  if (second == Second::kTheirCopy) return by_name;
  if (by_name) return false;
  if (second == Second::kCopy) return true;
  const EffectType type = effect->type;
  if (type & EFFECT_TYPE_ACTIVATE) return false;
  if (type & (kTriggers | EFFECT_TYPE_FLIP) && ComesOnceInItsWindow(effect->code)) return false;
  if (!counted) return true;
  if (count.kind & EFFECT_COUNT_CODE_DUEL) return false;
  if (type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP)) return true;
  return effect->range & LOCATION_MZONE && effect.GetHandler()->printed.type & TYPE_MONSTER;
}

// Where a card's own event leaves it; nowhere that this check lays, for the Deck.
Location PlaceAfterOwnEvent(Code event, CardType type) {
  if (event == EVENT_REMOVE) return LOCATION_REMOVED;
  if (event == EVENT_TO_HAND || event == EVENT_DRAW) return LOCATION_HAND;
  constexpr Code kToGrave[] = {EVENT_TO_GRAVE, EVENT_LEAVE_FIELD,      EVENT_DESTROYED,
                               EVENT_RELEASE,  EVENT_DISCARD,          EVENT_BE_MATERIAL,
                               EVENT_DESTROY,  EVENT_BATTLE_DESTROYED, EVENT_LEAVE_FIELD_P};
  if (std::ranges::find(kToGrave, event) != std::end(kToGrave)) return LOCATION_GRAVE;
  if (event == EVENT_TO_DECK || event == EVENT_LEAVE_GRAVE) return LOCATION_NONE;
  return type & TYPE_MONSTER ? LOCATION_MZONE : LOCATION_SZONE;
}

// Where the card stands as its effect is used, on its player's side, the second copy beside it;
// none for an effect that is used from nowhere that this check lays.
std::optional<engine::Place> PlaceFor(Card card, Effect effect, bool second, Player player) {
  const CardType type = card->printed.type;
  const int zone = second ? 3 : 4;
  const auto at = [&](Location location) -> std::optional<engine::Place> {
    switch (location) {
      case LOCATION_MZONE:
        if (!(type & TYPE_MONSTER) || type & TYPE_TOKEN) return std::nullopt;
        return engine::Place{player, LOCATION_MZONE, zone, POS_FACEUP_ATTACK};
      case LOCATION_SZONE:
        if (type & TYPE_MONSTER) return std::nullopt;
        if (type & TYPE_FIELD && second) return std::nullopt;
        return engine::Place{player, LOCATION_SZONE, type & TYPE_FIELD ? engine::kFieldZone : zone,
                             POS_FACEUP};
      case LOCATION_HAND:
      case LOCATION_GRAVE:
      case LOCATION_REMOVED:
        if (type & TYPE_TOKEN) return std::nullopt;
        if (type & TYPE_EXTRA && location == LOCATION_HAND) return std::nullopt;
        return engine::Place{player, location, engine::kOnTop,
                             location == LOCATION_HAND ? POS_FACEDOWN_DEFENSE : POS_FACEUP};
      default:
        return std::nullopt;
    }
  };
  if (effect->type & EFFECT_TYPE_ACTIVATE) return at(LOCATION_SZONE);
  if (effect->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP)) {
    return at(
        PlaceAfterOwnEvent(effect->code, effect->type & EFFECT_TYPE_FLIP ? TYPE_MONSTER : type));
  }
  for (Location location :
       {LOCATION_MZONE, LOCATION_SZONE, LOCATION_HAND, LOCATION_GRAVE, LOCATION_REMOVED}) {
    const Location range =
        location == LOCATION_SZONE && type & TYPE_FIELD ? LOCATION_FZONE : location;
    if (effect->range & range) {
      if (std::optional<engine::Place> place = at(location)) return place;
    }
  }
  return std::nullopt;
}

// Choices at will. Link 2's leave out, where they can, what link 1's cost and target chose at the
// same question: other cards, another option, the other answer.
class Choices : public runner::RandomPlayer {
 public:
  // Link 2's first question that offers more than one answer takes the `pick`th of those that link
  // 1 did not choose, so that each of them is tried in turn.
  Choices(std::uint64_t seed, const std::vector<std::vector<std::string>>* avoided, int pick)
      : RandomPlayer(runner::Dice(seed, 0)), avoided_(avoided), pick_(pick) {}

  // Whether the pick was made: there was such a question, with that many answers left.
  bool Picked() const { return picked_; }

  std::vector<int> Choose(const engine::Question& question) override {
    std::vector<int> answer;
    if (avoided_ && !tried_pick_ && question.Count() > 1) {
      tried_pick_ = true;
      answer = Pick(question);
    }
    if (answer.empty()) answer = RandomPlayer::Choose(question);
    ++asked_;
    return answer;
  }

 protected:
  int Weight(const engine::Question& question, const engine::Option& option) override {
    if (avoided_ && asked_ < avoided_->size()) {
      const std::vector<std::string>& chosen = (*avoided_)[asked_];
      if (std::ranges::find(chosen, Name(option)) != chosen.end()) return 1;
    }
    return RandomPlayer::Weight(question, option);
  }

 public:
  static std::string Name(const engine::Option& option) {
    if (option.card) return engine::Describe(option.card);
    if (option.effect) return engine::Describe(option.effect);
    return std::to_string(option.value);
  }

 private:
  bool Avoided(const engine::Question& question, int index) const {
    if (asked_ >= avoided_->size()) return false;
    const std::vector<std::string>& chosen = (*avoided_)[asked_];
    return std::ranges::find(chosen, Name(question.At(index))) != chosen.end();
  }

  // The `pick_`th answer that link 1 did not give, then as many more as the question needs, those
  // that link 1 gave last.
  std::vector<int> Pick(const engine::Question& question) {
    std::vector<int> fresh, given;
    for (int i = 0; i < question.Count(); ++i) (Avoided(question, i) ? given : fresh).push_back(i);
    if (pick_ >= static_cast<int>(fresh.size())) return {};
    std::vector<int> answer = {fresh[pick_]};
    fresh.erase(fresh.begin() + pick_);
    fresh.insert(fresh.end(), given.begin(), given.end());
    for (int i = 0; static_cast<int>(answer.size()) < std::max(question.min, 1); ++i) {
      answer.push_back(fresh[i]);
    }
    picked_ = true;
    return answer;
  }

  const std::vector<std::vector<std::string>>* avoided_;
  int pick_;
  bool tried_pick_ = false;
  bool picked_ = false;
  std::size_t asked_ = 0;
};

// Each question of a step, told as the player sees it, and the answer.
struct Asked {
  std::string question;
  std::vector<std::string> chosen;
};

// The players, whose choices at will start anew at each step, so that a step asked the same
// questions is answered the same way.
class Players : public engine::Chooser {
 public:
  void Begin(std::uint64_t seed, const std::vector<std::vector<std::string>>* avoided = nullptr,
             int pick = 0) {
    now_ = std::make_unique<Choices>(seed, avoided, pick);
    asked_.clear();
  }
  bool Picked() const { return now_->Picked(); }
  const std::vector<Asked>& Answers() const { return asked_; }

  std::vector<int> Choose(const engine::Question& question) override {
    std::vector<int> answer = now_->Choose(question);
    std::string told = engine::Describe(question.player) + " is asked " +
                       std::to_string(question.min) + " to " + std::to_string(question.max) +
                       " of kind " + std::to_string(static_cast<int>(question.kind)) +
                       " with prompt " +
                       std::to_string(static_cast<std::int64_t>(question.prompt)) + " among";
    for (int i = 0; i < question.Count(); ++i) told += " " + Choices::Name(question.At(i));
    std::vector<std::string> chosen;
    for (int index : answer) chosen.push_back(Choices::Name(question.At(index)));
    if (sink) {
      std::string answered = told + ", and chooses";
      for (const std::string& name : chosen) answered += " " + name;
      sink->push_back(answered);
    }
    asked_.push_back({told, chosen});
    return answer;
  }
  bool ReadsNamesApart() const override { return true; }

  std::vector<std::string>* sink = nullptr;  // where the questions are told as they are asked

 private:
  std::unique_ptr<Choices> now_;
  std::vector<Asked> asked_;
};

// What a link did as it resolved: the questions asked and answered, and the log.
using Acts = std::vector<std::string>;

// The labels of effects and the scripts' states of the duel, as they were.
class Kept {
 public:
  Kept(engine::Game& duel, const std::vector<Effect>& effects) : duel_(duel) {
    for (Effect effect : effects) {
      labels_.push_back({effect, effect->labels, CloneObject(effect->label_object)});
    }
    states_ = duel.script_state;
  }

  void Restore() const {
    for (const auto& [effect, labels, object] : labels_) {
      effect->labels = labels;
      effect->label_object = object;
    }
    std::deque<std::any>& states = duel_.script_state;
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (i < states_.size()) {
        states[i] = states_[i];
      } else {
        states[i].reset();
      }
    }
  }

 private:
  using Object = std::variant<std::monostate, Card, Group, Effect>;
  static Object CloneObject(const Object& object) {
    if (const Group* group = std::get_if<Group>(&object)) return group->Clone();
    return object;
  }

  struct Labels {
    Effect effect;
    std::vector<Number> labels;
    Object object;
  };
  engine::Game& duel_;
  std::vector<Labels> labels_;
  std::deque<std::any> states_;
};

class TwoLinks : public engine::Observer {
 public:
  TwoLinks(const engine::CardDatabase& database, ScriptSet scripts, DuelFlag mode)
      : duel_({.flags = mode}, database, scripts, players_, *this) {}

  bool WantsLog() const override { return true; }
  void Logged(const std::string& line) override {
    if (recording_) acts_.push_back(line);
  }
  void Faulted(const engine::Fault& fault) override {
    if (recording_) acts_.push_back("fault: " + fault.Text());
  }

  // How many effects the card made, once it has been played.
  std::size_t EffectCount() const { return effect_count_; }
  // Whether the effect could have two links of that kind, and its cards were laid, whether or not
  // both links then joined the chain.
  bool Laid() const { return laid_; }
  // Why the links did not both join the chain, once laid: which link, and which of its probes
  // failed.
  const std::string& Stop() const { return stop_; }

  // What link 1 of the card's effect `only` (in order of creation) did as it resolved, with link 2
  // of `second` resolved above it, and the state that link 2 wrote kept from link 1 unless
  // `together`. None where the effect cannot have two links in one chain, is used from nowhere
  // that is laid, or did not go on the chain twice, its probes failing for either link. The board
  // holds what the `setting` gives.
  std::optional<Acts> Of(const ScriptEntry& script, std::size_t only, Second second, int pick,
                         bool together, std::uint64_t seed, Setting setting = Setting::kPlain) {
    if (!duel_.database.Find(script.code)) return std::nullopt;
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return std::nullopt;
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag || !(chosen->type & kChainable)) return std::nullopt;
    if (!chosen->operation.IsFunction() || !CanChainTwice(chosen, second)) return std::nullopt;
    const std::optional<engine::Place> place = PlaceFor(card, chosen, false, PLAYER_0);
    if (!place) return std::nullopt;
    Card copy = card;
    Effect again = chosen;
    std::vector<Effect> own_effects;
    for (std::size_t i = first_effect; i < first_effect + effect_count_; ++i) {
      own_effects.emplace_back(&duel_.effects[i]);
    }
    const Player copy_player = second == Second::kTheirCopy ? PLAYER_1 : PLAYER_0;
    if (second != Second::kSameCard) {
      const std::size_t copy_first = duel_.effects.size();
      copy = duel_.NewCard(copy_player, script.code);
      if (duel_.effects.size() - copy_first != effect_count_) return std::nullopt;
      again = Effect(&duel_.effects[copy_first + only]);
    }
    LayBoard(card, setting);
    duel_.LayOut(card, *place);
    GiveMaterials(card);
    if (second != Second::kSameCard) {
      const std::optional<engine::Place> beside = PlaceFor(copy, again, true, copy_player);
      if (!beside) return std::nullopt;
      duel_.LayOut(copy, *beside);
      GiveMaterials(copy);
    }
    engine::RefreshNegationAndGrants();

    // Each link answers an event of its own: of half of the board's cards each, with its own
    // value, and behind it an effect of another of its player's opponent's cards.
    const Location places = LOCATION_MZONE | LOCATION_GRAVE;
    const Group others = Duel::GetFieldGroup(PLAYER_0, places, places) - card - copy;
    Group halves[2];
    int n = 0;
    for (Card other : others) halves[n++ % 2].AddCard(other);
    const bool own = chosen->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP);
    if (own) {
      halves[0].AddCard(card);
      halves[1].AddCard(copy);
    }
    // An answer to an activation answers a link of the opponent's below it, each its own: a
    // monster's quick effect on the field below link 1, a Spell Card's activation below link 2.
    const bool answers_a_link = chosen->code == EVENT_CHAINING;
    const auto call_for = [&](int link, Effect effect, Card its_card, Player player) {
      const bool spell = answers_a_link && link == 1;
      const Card behind =
          duel_.NewCard(player.Opponent(), {.code = next_plain_++,
                                            .type = spell ? TYPE_SPELL : TYPE_MONSTER | TYPE_EFFECT,
                                            .attribute = spell ? ATTRIBUTE_NONE : ATTRIBUTE_DARK,
                                            .race = spell ? RACE_NONE : RACE_FIEND,
                                            .level = spell ? 0 : 4});
      Effect cause = Effect::CreateEffect(behind).SetType(EFFECT_TYPE_ACTIVATE);
      if (answers_a_link) {
        duel_.LayOut(behind, {player.Opponent(), spell ? LOCATION_SZONE : LOCATION_MZONE, 4,
                              spell ? POS_FACEUP : POS_FACEUP_ATTACK});
        if (!spell) cause.SetType(EFFECT_TYPE_QUICK_O).SetRange(LOCATION_MZONE);
      }
      if (setting == Setting::kPastByTheOpponent || setting == Setting::kPastByThePlayer ||
          setting == Setting::kInABattle) {
        const Player by = setting == Setting::kPastByThePlayer ? player : player.Opponent();
        for (Card event_card : halves[link]) {
          script_board::GiveAPast(event_card, by, cause, behind, halves[link]);
        }
      }
      causes_[link] = {cause, behind};
      return script_board::Heard({.e = effect,
                                  .tp = player,
                                  .eg = halves[link],
                                  .ep = player.Opponent(),
                                  .ev = answers_a_link ? 2 * link + 1 : 1000 * (link + 1),
                                  .re = cause,
                                  .r = REASON_EFFECT | REASON_DESTROY,
                                  .rp = player.Opponent(),
                                  .c = its_card});
    };
    laid_ = true;
    const Call first_call = call_for(0, chosen, card, PLAYER_0);
    const Call second_call = call_for(1, again, copy, copy_player);
    if (setting == Setting::kInABattle) LayBattle(card, own);

    players_.Begin(seed);
    if (answers_a_link) PutCauseOnChain(0, PLAYER_1);
    if (!Join(first_call, "link 1")) return Leave();
    std::vector<std::vector<std::string>> first_choices;
    for (const Asked& asked : players_.Answers()) first_choices.push_back(asked.chosen);
    const Kept kept(duel_, own_effects);
    players_.Begin(seed + 1, &first_choices, pick);
    if (answers_a_link) PutCauseOnChain(1, copy_player.Opponent());
    if (!Join(second_call, "link 2")) return Leave();
    if (pick > 0 && !players_.Picked()) {
      stop_ = "link 2 had no other answer";
      return Leave();
    }
    players_.Begin(seed + 2);
    Resolve(second_call);
    // The link that link 2 answered resolves before link 1 does.
    if (answers_a_link) DropLast();
    if (!together) kept.Restore();
    players_.Begin(seed + 3);
    recording_ = true;
    players_.sink = &acts_;
    Resolve(first_call);
    players_.sink = nullptr;
    recording_ = false;
    return acts_;
  }

 private:
  // Puts the activation of the opponent's that the link answers on the chain below it, its cost and
  // target done.
  void PutCauseOnChain(int link, Player by) {
    const auto& [cause, behind] = causes_[link];
    engine::ChainLink& below = duel_.chain.links.emplace_back();
    below.info.chain_id = engine::NewChainId();
    below.info.triggering_effect = cause;
    below.info.triggering_player = by;
    below.info.triggering = CardSnapshot::Of(behind);
    below.card = behind;
    below.event = {.code = EVENT_FREE_CHAIN};
    below.complete = true;
  }

  void DropLast() {
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
  }

  // A battle in its Damage Step, over: the card attacked the opponent's first monster and destroyed
  // it, for an effect of its own, or else the opponent's first monster attacked the player's first
  // other monster and destroyed it.
  void LayBattle(Card card, bool own) {
    const Group theirs = Duel::GetFieldGroup(PLAYER_0, LOCATION_NONE, LOCATION_MZONE);
    const Group mine = Duel::GetFieldGroup(PLAYER_0, LOCATION_MZONE, LOCATION_NONE) - card;
    const Card attacker = own ? card : theirs.GetFirst();
    const Card target = own ? theirs.GetFirst() : mine.GetFirst();
    if (attacker && target) script_board::LayFoughtBattle(attacker, target, target);
  }

  // An Xyz Monster on the field holds three plain materials of its likeness, for the costs that
  // detach them.
  void GiveMaterials(Card card) {
    if (!(card->printed.type & TYPE_XYZ) || !card.IsLocation(LOCATION_MZONE)) return;
    const auto likeness = script_board::Likeness::Of(card);
    Group materials;
    for (int i = 0; i < 3; ++i) {
      const Passcode code = next_plain_++;
      materials.AddCard(duel_.NewCard(
          card.GetControler(),
          script_board::PlainCard(code, script_board::PlainMonsterType(code), Passcode(0), likeness,
                                  i % 2 == 0, likeness.level)));
    }
    Duel::Overlay(card, materials);
  }

  // Puts the call's link on the chain with its card related to it: true when its probes passed and
  // its cost and target ran. Where they did not, says why of the `link`.
  bool Join(const Call& call, const std::string& link) {
    if (call.e->condition.IsFunction()) engine::PassesPresent(call.e->condition, call);
    const Callback* failed = nullptr;
    const bool joined = PutOnChain(duel_, call, &failed);
    engine::Relate(call.c, duel_.chain.links.back());
    if (!joined) {
      stop_ = link + (failed == &call.e->cost ? "'s cost probe failed" : "'s target probe failed");
    } else if (engine::HasEnded()) {
      stop_ = link + " ended the duel";
    }
    return joined && !engine::HasEnded();
  }

  // Resolves the last link of the chain, and drops it.
  void Resolve(const Call& call) {
    duel_.battle.next = {};
    engine::Perform(call.e->operation, call);
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
  }

  std::optional<Acts> Leave() {
    while (!duel_.chain.links.empty()) {
      engine::EndRelations(duel_.chain.links.back());
      duel_.chain.links.pop_back();
    }
    return std::nullopt;
  }

  // Plain cards of the card's archetypes, names and Level, and its kin, in every place of both
  // players, with monsters (three of the opponent's, two of the player's) and two face-up
  // Continuous Spells and Traps on each field, and
  // the Extra Deck monsters of its family and of the names it gives in the player's Extra Deck.
  // The `setting` may turn the opponent's first monster face-down and give them a Set Trap, put
  // the card's first kin monster in place of the player's second plain monster, or make the plain
  // Main Deck monsters Normal Monsters.
  void LayBoard(Card card, Setting setting) {
    const auto likeness = script_board::Likeness::Of(card);
    const std::vector<Passcode> kin = script_board::KinOf(duel_, card, 1, 1, kMostKin);
    std::optional<Passcode> kin_monster;
    if (setting == Setting::kWithKinOnTheField) {
      for (Passcode code : kin) {
        const PrintedData* printed = duel_.database.Find(code);
        if (printed && printed->type & TYPE_MONSTER) {
          kin_monster = code;
          break;
        }
      }
    }
    for (Player side : BOTH_PLAYERS) {
      const auto lay = [&](Location location, int count, Position position) {
        if (location & (LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)) {
          for (Passcode code : kin) {
            duel_.LayOut(duel_.NewCard(side, code), {side, location, engine::kOnTop, position});
          }
        }
        for (int i = 0; i < count; ++i) {
          if (location == LOCATION_MZONE && side == PLAYER_0 && i == 1 && kin_monster) {
            duel_.LayOut(duel_.NewCard(side, *kin_monster),
                         {side, location, script_board::PlaceIn(location, i), position});
            continue;
          }
          const Passcode code = next_plain_++;
          CardType type = script_board::PlainMonsterType(code);
          constexpr CardType spells[] = {TYPE_SPELL,
                                         TYPE_TRAP,
                                         TYPE_SPELL | TYPE_QUICKPLAY,
                                         TYPE_TRAP | TYPE_CONTINUOUS,
                                         TYPE_SPELL | TYPE_EQUIP,
                                         TYPE_SPELL | TYPE_CONTINUOUS};
          if (setting == Setting::kWithNormalMonsters && location != LOCATION_EXTRA) {
            type = (type & ~TYPE_EFFECT) | TYPE_NORMAL;
          }
          if (location == LOCATION_EXTRA) {
            type |= script_board::kExtraKinds[i % 4];
          } else if (location == LOCATION_SZONE) {
            type = (i % 2 == 0 ? TYPE_SPELL : TYPE_TRAP) | TYPE_CONTINUOUS;
          } else if (location != LOCATION_MZONE && i % 4 == 3) {
            type = spells[i / 4 % std::size(spells)];
          }
          const bool wild = i % 2 == 1;
          const Passcode alias =
              i % 3 == 1 ? likeness.names[i / 3 % likeness.names.size()] : Passcode(0);
          const int level = i % 2 == 0 ? likeness.level : 1 + i / 2 % 12;
          const PrintedData printed =
              script_board::PlainCard(code, type, alias, likeness, wild, level);
          duel_.LayOut(duel_.NewCard(side, printed),
                       {side, location, script_board::PlaceIn(location, i), position});
        }
      };
      lay(LOCATION_HAND, 6, POS_FACEDOWN_DEFENSE);
      lay(LOCATION_DECK, 12, POS_FACEDOWN_DEFENSE);
      // Two Main Monster Zones of the player's stay free beside the card, for what link 2 brings.
      lay(LOCATION_MZONE, side == PLAYER_0 ? 2 : 3, POS_FACEUP_ATTACK);
      lay(LOCATION_SZONE, 2, POS_FACEUP);
      if (setting == Setting::kWithSetCards && side == PLAYER_1) {
        const Group monsters = Duel::GetFieldGroup(side, LOCATION_MZONE, LOCATION_NONE);
        Duel::ChangePosition(monsters.GetFirst(), POS_FACEDOWN_DEFENSE);
        const Passcode code = next_plain_++;
        duel_.LayOut(duel_.NewCard(side, script_board::PlainCard(code, TYPE_TRAP, Passcode(0),
                                                                 likeness, false, 0)),
                     {side, LOCATION_SZONE, 2, POS_FACEDOWN});
      }
      lay(LOCATION_GRAVE, 8, POS_FACEUP);
      lay(LOCATION_REMOVED, 4, POS_FACEUP);
      lay(LOCATION_EXTRA, 4, POS_FACEDOWN_DEFENSE);
    }
    script_board::LayExtraDeck(duel_, card);
  }

  Players players_;
  bool recording_ = false;
  Acts acts_;
  std::size_t effect_count_ = 0;
  bool laid_ = false;
  std::string stop_;
  std::pair<Effect, Card> causes_[2];  // the effect behind each link's event, and its card
  Passcode next_plain_ = script_board::kFirstPlainCode;
  engine::Game duel_;
};

// The first line at which the two differ, told of both.
std::string FirstDifference(const Acts& alone, const Acts& together) {
  std::size_t i = 0;
  while (i < alone.size() && i < together.size() && alone[i] == together[i]) ++i;
  const auto at = [i](const Acts& acts) {
    return i < acts.size() ? "\"" + acts[i] + "\"" : std::string("nothing more");
  };
  return "alone it does " + at(alone) + ", with link 2 above it " + at(together);
}

// The cards whose text has a later link find what an earlier one did for them all, with the words
// that say so.
struct Spared {
  Passcode code;
  std::string_view reason;
};
constexpr Spared kSpared[] = {
    {504700082, "instead of conducting your normal draw: the one draw is replaced once"},
};

bool IsSpared(Passcode code) {
  return std::ranges::any_of(kSpared, [code](const Spared& spared) { return spared.code == code; });
}

// A rule mode and a seed. The older modes let a card's own trigger follow its card as it moves on,
// so that it waits for each of two events of its card, and GOAT keeps it waiting while the card is
// hidden: the shape of one card's two links that the newest mode has not.
struct Mode {
  DuelFlag flags;
  std::uint64_t seed;
};

// What the board held beyond its plain cards, as a failure tells it.
std::string Told(Setting setting) {
  switch (setting) {
    case Setting::kPlain:
      return "";
    case Setting::kPastByTheOpponent:
      return ", its event's cards summoned and moved by the opponent";
    case Setting::kPastByThePlayer:
      return ", its event's cards summoned and moved by its player";
    case Setting::kInABattle:
      return ", its event's cards summoned and moved by the opponent, after a battle";
    case Setting::kWithSetCards:
      return ", with the opponent's face-down monster and Set card";
    case Setting::kWithKinOnTheField:
      return ", with a monster of its names or family on its player's field";
    case Setting::kWithNormalMonsters:
      return ", its plain monsters Normal Monsters";
  }
  return "";
}

class TwoLinksInOneChain : public testing::TestWithParam<Mode> {};

TEST_P(TwoLinksInOneChain, EachLinkActsAsItDoesAlone) {
  const auto database = script_board::BundledDatabase();
  std::set<Passcode> cards, laid, spared_faults;
  // For each card laid, the furthest that a play of it came before its links stopped: a stop at
  // link 2 is further than one at link 1.
  std::map<Passcode, std::string> stops;
  // The cards reached only once the board held more.
  std::set<Passcode> with_more;
  std::size_t reached = 0;
  const auto kind = [](Second second) {
    return second == Second::kSameCard ? "of the same card"
           : second == Second::kCopy   ? "of a second copy"
                                       : "of the opponent's copy";
  };
  for (const ScriptEntry& script : BundledScripts()) {
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      for (Second second : {Second::kSameCard, Second::kCopy, Second::kTheirCopy}) {
        // The board holds more, in turn, only where its probes did not pass without it.
        for (Setting setting :
             {Setting::kPlain, Setting::kPastByTheOpponent, Setting::kPastByThePlayer,
              Setting::kInABattle, Setting::kWithSetCards, Setting::kWithKinOnTheField,
              Setting::kWithNormalMonsters}) {
          int played = 0;
          for (int pick = 0; pick < kPicks; ++pick) {
            TwoLinks alone_duel(database, StandardScripts(), GetParam().flags);
            const std::optional<Acts> alone =
                alone_duel.Of(script, only, second, pick, false, GetParam().seed, setting);
            effects = alone_duel.EffectCount();
            if (alone_duel.Laid()) laid.insert(script.code);
            if (alone_duel.Laid() && !alone && pick == 0) {
              const std::string stop =
                  alone_duel.Stop() +
                  (alone_duel.Stop().starts_with("link 2") ? std::string(", ") + kind(second) : "");
              std::string& furthest = stops[script.code];
              if (furthest.empty() ||
                  (furthest.starts_with("link 1") && stop.starts_with("link 2"))) {
                furthest = stop;
              }
            }
            if (!alone) break;
            TwoLinks together_duel(database, StandardScripts(), GetParam().flags);
            const std::optional<Acts> together =
                together_duel.Of(script, only, second, pick, true, GetParam().seed, setting);
            if (!together) break;
            ++played;
            ++reached;
            cards.insert(script.code);
            if (setting != Setting::kPlain) with_more.insert(script.code);
            if (*alone != *together && IsSpared(script.code)) {
              spared_faults.insert(script.code);
            } else if (*alone != *together) {
              ADD_FAILURE() << "c" << script.code << ": effect " << only + 1
                            << " in order of creation, link 2 " << kind(second)
                            << " above link 1, its first choice answer " << pick + 1
                            << " of those that link 1 left" << Told(setting) << ": "
                            << FirstDifference(*alone, *together);
              break;
            }
          }
          if (played > 0) break;
        }
      }
    }
  }
  std::cout << "two links of one effect: " << reached << " plays, of " << cards.size() << " cards, "
            << with_more.size() << " of them on a board that held more than plain cards\n";
  // The cards whose effects two links could hold, but whose probes this board never passed for
  // both links: what the check could not reach.
  std::string unreached;
  std::size_t unreached_count = 0;
  for (Passcode code : laid) {
    if (cards.contains(code)) continue;
    ++unreached_count;
    unreached += " c" + std::to_string(code);
  }
  std::cout << "not reached, their links never both joined the chain: " << unreached_count
            << " cards:" << unreached << "\n";
  // Why, the largest classes first.
  std::map<std::string, std::vector<Passcode>> classes;
  for (Passcode code : laid) {
    if (!cards.contains(code)) classes[stops[code]].push_back(code);
  }
  std::vector<std::pair<std::string, std::vector<Passcode>>> by_size(classes.begin(),
                                                                     classes.end());
  std::ranges::stable_sort(
      by_size, [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
  for (const auto& [why, codes] : by_size) {
    std::cout << "  " << codes.size() << " where " << why << ":";
    for (Passcode code : codes) std::cout << " c" << code;
    std::cout << "\n";
  }
  // A card that the check no longer stops, or that the build leaves out, needs no place among them.
  for (const Spared& spared : kSpared) {
    EXPECT_TRUE(spared_faults.contains(spared.code) ||
                !std::ranges::any_of(
                    BundledScripts(),
                    [&spared](const ScriptEntry& script) { return script.code == spared.code; }))
        << "c" << spared.code << " is spared, but its links act alike with or without another";
  }
}

INSTANTIATE_TEST_SUITE_P(WellFormed, TwoLinksInOneChain,
                         testing::Values(Mode{DUEL_MODE_MR5, 21}, Mode{DUEL_MODE_MR5, 22},
                                         Mode{DUEL_MODE_MR4, 23}, Mode{DUEL_MODE_GOAT, 24}));

}  // namespace
