// Loads every script in the build and checks its form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "battle/battle.h"
#include "card_script.h"
#include "chain_links.h"
#include "game.h"
#include "invariants.h"
#include "link_on_chain.h"
#include "log.h"
#include "pool_states.h"
#include "random_player.h"
#include "script_board.h"
#include "turn/turn.h"
#include "zones/piles.h"
#include "zones/zones.h"

namespace {

using Faults = std::vector<std::string>;

// A board of Tributes has plain Ritual Monsters of Levels 12 and 10 at the head of the hand, the
// Deck and the Graveyard, and the other plain monsters laid as it says.
enum class Tributes {
  kNone,
  kAlike,      // Level 2s, but the first in each pile a Level 1
  kHighField,  // Level 1s, but those on the field Level 11s
  kNamed,      // Level 1s, each of a name of its own, and as many banished as in each pile
};

// A board of a large pool: how many monsters (past 5, in the Extra Monster Zones, which only the
// player then holds) and how many face-up Spells and Traps each player has on the field, how many
// cards in each pile, whether half of the monsters are of every race and Attribute and of every
// kind of Main Deck monster at once, and whether the card itself lies face-up on the field.
// On a low board every monster but the card's kin is Level 1, the kin lie in the hand alone, and
// as many cards are banished as lie in each pile: a total of Levels there is made up only of many
// cards, and one that the hand cannot help to make up not at all, so that a search has to try
// every group that comes short of it.
struct Layout {
  int field;
  int spells;
  int pile;
  bool wild;
  bool on_field;     // the card itself
  bool kin;          // the card's named and family cards, besides the plain ones
  bool scales;       // Pendulum Scales of 1 and 9 in the Pendulum Zones, and a lead in Life Points
  int spells_every;  // how often a card in a pile is a Spell or Trap
  std::uint64_t seed;  // of the choices that the players make at will
  bool low = false;    // Level 1s, and the kin in the hand alone
  Tributes tributes = Tributes::kNone;
};

constexpr std::string_view kRunaway = "too many selections to try";

// The cards whose own words have an effect that answers a move read a card of its event as it is
// now, once it has moved on: what it reads of its past is the later move's, as the card says.
struct ReadsNow {
  Passcode code;
  const char* words;
};
constexpr ReadsNow kReadsNow[] = {
    {17063599,
     "Target: 1 face-up monster in the opponent's Monster Zone that was summoned from the Extra "
     "Deck"},
    {21677871,
     "Eligible target: a monster in a Monster Zone that is among the summoned cards of the event "
     "and was summoned by the opponent"},
    {25926710,
     "the opponent's Monster Zone holds a monster that was Special Summoned ... and can be "
     "returned to the hand; then the player targets 1 such monster"},
    {26781870,
     "gather again every monster in the opponent's Monster Zone passing the bounce filter"},
    {504700052,
     "every monster that reached the opponent's Monster Zone by a summon of any kind while this "
     "card waited on the chain ... is destroyed and banished together with the monsters the card "
     "answered"},
};

// The cards whose own words have an effect that answers a battle act on a card of that battle
// wherever it is now, once it has moved on since.
constexpr ReadsNow kActsOnTheBattlesCardsWhereverTheyAre[] = {{0, ""}};

// The cards whose own words have an answer to their own battle act on the card itself as it is at
// resolution, a new card once it has moved on since, and not only while it is still tied to the
// link.
constexpr ReadsNow kActsOnItselfAsItIsNow[] = {
    {26270847,
     "every face-up Performapal monster the player controls at resolution gets 300 ATK until the "
     "end of the Battle Phase"},
    {12235475,
     "register on this card a single lasting EFFECT_UPDATE_ATTACK of +600 ... It is registered "
     "without testing that the card is still on the field"},
    {19019586,
     "this card gets a single EFFECT_UPDATE_DEFENSE of +1000 ...; the operation makes no test of "
     "where the card is"},
    {504700061,
     "the ATK gain is registered on the card at resolution with no face-up or relation "
     "test"},
    {504700138, "registers on the card, with no re-check of the card, EFFECT_UPDATE_ATTACK"},
    {504700152,
     "the ATK loss is registered on the card at resolution with no face-up or relation "
     "test"},
};

bool ActsOnItselfOnlyWhileTied(Passcode code) {
  return std::ranges::find(kActsOnItselfAsItIsNow, code, &ReadsNow::code) ==
         std::end(kActsOnItselfAsItIsNow);
}

bool ActsOnlyOnTheBattlesCardsAsTheyWere(Passcode code) {
  return std::ranges::find(kActsOnTheBattlesCardsWhereverTheyAre, code, &ReadsNow::code) ==
         std::end(kActsOnTheBattlesCardsWhereverTheyAre);
}

// Whether the effects of the card read the past of their event's cards only as it was at the
// event.
bool ReadsOnlyTheEvent(Passcode code) {
  return std::ranges::find(kReadsNow, code, &ReadsNow::code) == std::end(kReadsNow);
}
// The cards whose own words have an activation, or a delayed effect, that answers what happened to
// cards ask of those cards as they are when it is asked, not as the event left them.
constexpr ReadsNow kAsksAsTheyAreNow[] = {
    {15381252, "the event's first card (the monster that dealt it) is controlled by the player"},
    {16678947, "the destroyed monster ... is now in the Graveyard"},
    {17490535, "it ... is now in the Graveyard"},
    {22020907, "one of the monsters of the event ... is now in the Graveyard"},
    {11925569, "eg includes a monster controlled by the opponent"},
    {12247206, "it is in a Monster Zone, controlled by the player, face-up, with 1500 or less ATK"},
    {23812568, "eg includes a face-up Level 7 monster controlled by the player"},
    {504700031, "one that was destroyed by battle, now lies in the Graveyard"},
};

bool ReadsTheEventAtTheEvent(Passcode code) {
  return std::ranges::find(kAsksAsTheyAreNow, code, &ReadsNow::code) == std::end(kAsksAsTheyAreNow);
}
constexpr std::size_t kMostKin = 40;
constexpr EffectType kTriggers = EFFECT_TYPE_TRIGGER_O | EFFECT_TYPE_TRIGGER_F;
constexpr EffectType kQuick = EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F;
// What may answer an event in a window that opens once the chain has moved the event's cards on.
constexpr EffectType kAnswers = kTriggers | EFFECT_TYPE_ACTIVATE;
constexpr EffectType kReaches =
    EFFECT_TYPE_SINGLE | EFFECT_TYPE_FIELD | EFFECT_TYPE_EQUIP | EFFECT_TYPE_TARGET;

// Choices at will, but for a card that is favoured wherever it is offered, and, where effects are
// offered to activate, those of a favoured card before any other and others after passing.
class Favouring : public runner::RandomPlayer {
 public:
  using RandomPlayer::RandomPlayer;

  Card card;
  Card effects_of;
  Effect only;  // where effects are offered, this one alone is favoured, and any other is not
  Card first;   // where forced effects are ordered, this card's comes first
  bool only_in_battle = false;  // `only` is favoured only once an attack has been declared

 protected:
  static constexpr int kFavoured = 1'000'000;

  int Weight(const engine::Question& question, const engine::Option& option) override {
    if (first && question.kind == engine::Question::Kind::Order) {
      return option.card == first || (option.effect && option.effect.GetHandler() == first)
                 ? kFavoured
                 : 1;
    }
    if (only && Offers(question)) {
      const bool now = !only_in_battle || engine::CurrentBattle().declared;
      return option.effect == only && now ? kFavoured : 1;
    }
    if (card && option.card == card) return kFavoured;
    if (effects_of && Offers(question)) {
      return option.effect && option.effect.GetHandler() == effects_of ? kFavoured : 1;
    }
    return RandomPlayer::Weight(question, option);
  }

  int WeightOfPassing(const engine::Question& question) override {
    if ((only || effects_of) && Offers(question)) return kFavoured / 1000;
    return RandomPlayer::WeightOfPassing(question);
  }

 private:
  static bool Offers(const engine::Question& question) {
    return question.kind == engine::Question::Kind::Response ||
           question.kind == engine::Question::Kind::Trigger;
  }
};

// A small board with room on the field for two copies of the card.
constexpr Layout kTwinBoard = {2, 2, 8, true, false, true, false, 4, 9};
// The turns that the two copies' duel goes on for: to the player's second Standby Phase from now.
constexpr int kTwinTurns = 4;

class Inspection : public engine::Observer {
 public:
  // `seed` sets the choices that the players make at will.
  Inspection(const engine::CardDatabase& database, ScriptSet scripts, std::uint64_t seed = 1,
             DuelFlag mode = DUEL_MODE_MR5)
      : players_(runner::Dice(seed, 0)),
        duel_({.flags = mode}, database, scripts, players_, *this) {}

  // How many effects the card made, once it has been inspected.
  std::size_t EffectCount() const { return effect_count_; }
  // How many pasts AfterALaterMove gives the effect's cards: one for each reason that its event
  // may have alone, and as many again for a field trigger whose card may stay apart from them.
  std::size_t VariantCount() const { return variant_count_; }

  // Which of an activation's cards the opponent takes while its link waits, if any.
  enum class Taken { kNone, kItself, kOthers };

  // How far AfterALaterMove took the effect, and why it went no further.
  enum class Reach { kNoAnswer, kUnmet, kLost, kProbes, kRan };
  Reach Reached() const { return reach_; }
  const std::string& Why() const { return why_; }
  // The class of that why, for a count of the effects that each class leaves unreached.
  const std::string& WhyClass() const { return why_class_.empty() ? why_ : why_class_; }

  Faults Of(const ScriptEntry& script) {
    Expect(script.load().id == script.code, "its id is not its file's");
    if (!duel_.database.Find(script.code)) return {"it has no data row"};
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    CheckRow(card->printed);
    CheckModule(*card->module);
    for (std::size_t i = first_effect; i < duel_.effects.size(); ++i) {
      const Effect effect(&duel_.effects[i]);
      subject_ = "effect " + std::to_string(i - first_effect + 1) + " in order of creation: ";
      Expect(IsUsed(effect), "it is created and then left unused");
      if (effect->id != 0 && !effect->is_flag) {
        CheckEffect(effect, card->printed.type);
        AskTargetTest(effect, card);
        RunTarget(effect);
      }
    }
    return faults_;
  }

  // The group selections of the card's effect `only` (in order of creation), run once over a board
  // that holds a large pool: they all answer it, and none gives up. The effect's condition and
  // probes are asked and its operation run whatever they answer, its cost and target carried out
  // where the probes pass, all as an answer to an event of many of the board's cards, which are
  // also its targets where its own target chose none. Each effect gets a board of its own, which no
  // other has changed.
  Faults OfLargePool(const ScriptEntry& script, const Layout& layout, std::size_t only,
                     const PoolState* state = nullptr) {
    if (!duel_.database.Find(script.code)) return {};
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    const std::size_t last_effect = duel_.effects.size();
    effect_count_ = last_effect - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag) return {};
    LayPoolAround(card, layout);
    duel_.LayOut(card, own_scale_ ? engine::Place{.controler = PLAYER_0,
                                                  .location = LOCATION_SZONE,
                                                  .sequence = engine::PendulumSequence(0),
                                                  .position = POS_FACEUP,
                                                  .pendulum_zone = true}
                                  : PlaceOf(card, layout));
    engine::RefreshNegationAndGrants();
    const Location event_places = LOCATION_MZONE | LOCATION_GRAVE;
    const Group event_cards = Duel::GetFieldGroup(PLAYER_0, event_places, event_places) + card;
    Call call = {.e = chosen,
                 .tp = PLAYER_0,
                 .eg = event_cards,
                 .ep = PLAYER_1,
                 .ev = 1000,
                 .re = chosen,
                 .r = REASON_EFFECT | REASON_DESTROY,
                 .rp = PLAYER_1,
                 .c = card};
    Group targets;
    subject_ = "effect " + std::to_string(only + 1) + " in order of creation: ";
    if (state) {
      PoolStage stage = {
          .card = card,
          .effect = chosen,
          .call = call,
          .targets = targets,
          .lay =
              [this](Player side, Location location, const PrintedData& printed) {
                PrintedData row = printed;
                if (row.code == 0) row.code = next_plain_++;
                return LayNew(duel_.NewCard(side, row), side, location);
              },
          .lay_card =
              [this](Player side, Location location, Passcode code) {
                return LayNew(duel_.NewCard(side, code), side, location);
              },
          .move =
              [this](Card moved, Player side, Location location, Position position) {
                duel_.LayOut(moved, {side, location, Sequence(side, location), position});
              }};
      subject_ += "after its state: ";
      state->prepare(stage);
      engine::RefreshNegationAndGrants();
    }
    pooled_ = true;
    RunOverPool(call, targets.empty() ? call.eg : targets);
    pooled_ = false;
    return faults_;
  }

  // A trigger or an activation of the card's effect `only` (in order of creation) that answers what
  // happened to cards, under rules where a card's own trigger goes with it: the card and its
  // event's cards are given a past that its condition may ask for (each kind of summon, by `by`,
  // with materials; each reason, with the monster that they were material for and the effect and
  // player behind it), the condition is asked, and then, before the trigger's window, they all move
  // on to `to`: where they stand on the field, first to the Graveyard (to banishment on the way to
  // the Graveyard), so that what the past told is forgotten. Its probes, cost, target and operation
  // then run without a fault; or, by `in_chain`, its probes, cost and target run as it is
  // activated at the event, and the cards move on before its operation. None of them may read
  // what a move wrote (why, by what and by whom a card moved, where it was, in which position and
  // under whose control, how and by whom it was summoned, its materials) of a card that has moved
  // on since, unless that move is itself one that the effect answers, or the card's words read
  // such a card as it is now. A trigger of a destruction by battle finds its battle laid: the
  // monster that destroyed the cards is the opponent's and stays in it. A field trigger whose card
  // lies among those cards is also asked with its card staying where it lies, kept out of its
  // event's cards and of their moves. Where the board does not meet the condition, other pasts and
  // then other cards of the event are tried.
  Faults AfterALaterMove(const ScriptEntry& script, const Layout& layout, std::size_t only,
                         std::size_t variant, Location to, Player by, bool in_chain,
                         bool taken = false, bool apart = false) {
    if (!duel_.database.Find(script.code)) return {};
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag) return {};
    // A delayed continuous effect that watches for the event runs once the link that moved the
    // cards is done, by when the rest of it may have moved them on: it has no link to wait on.
    const bool watcher =
        chosen->type & EFFECT_TYPE_CONTINUOUS && chosen->flags & EFFECT_FLAG_DELAY && !in_chain;
    if (!(chosen->type & kAnswers) && !watcher) return {};
    if (!AnswersAMove(chosen->code)) return {};
    reach_ = Reach::kUnmet;
    why_ = in_chain ? "no board meets its condition and probes" : "no board meets its condition";
    apart_ = apart;
    const bool own = chosen->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP);
    LayPoolAround(card, layout);
    duel_.LayOut(card, own ? PlaceAfter(card, chosen->code) : PlaceInRange(card, chosen));
    // The monster that they were material for, or that destroyed them: of every race, Attribute
    // and kind of Extra Deck monster but Link, and of the card's archetypes. One that destroyed
    // them by battle is the opponent's, and stays in the battle.
    std::vector<Archetype> archetypes = card->printed.setcodes;
    for (Archetype listed : card->module->listed_series) archetypes.push_back(listed);
    const bool battle = chosen->code == EVENT_BATTLE_DESTROYED;
    const Player monster_side = battle ? PLAYER_1 : PLAYER_0;
    const Card monster =
        LayNew(duel_.NewCard(monster_side, {.code = next_plain_++,
                                            .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION |
                                                    TYPE_SYNCHRO | TYPE_XYZ | TYPE_RITUAL,
                                            .setcodes = archetypes,
                                            .attribute = ATTRIBUTE_ALL,
                                            .race = RACE_ALL,
                                            .level = 8,
                                            .attack = 2800,
                                            .defense = 2000}),
               monster_side, LOCATION_MZONE);
    engine::RefreshNegationAndGrants();
    Group moved = own ? Group(card) : Group();
    moved = moved + (Duel::GetFieldGroup(PLAYER_0, LOCATION_MZONE, LOCATION_MZONE) - monster);
    Group materials;
    for (Player side : BOTH_PLAYERS) {
      const Group grave = Duel::GetFieldGroup(side, LOCATION_GRAVE).Filter(&Card::IsMonster);
      if (grave.empty()) continue;
      moved.AddCard(grave.GetFirst());
      materials.AddCard(grave.GetFirst());
    }
    // A material's own event names the monster; each kind of summon names its own reason. A field
    // trigger whose card lies among its event's cards is also asked with the card staying where it
    // lies, apart from them, as a trigger that answers only other cards needs it.
    const bool material = chosen->code == EVENT_BE_MATERIAL;
    const std::size_t reasons = material ? std::size(kMaterialReasons) + 1 : 1;
    const bool may_stay = !own && moved.IsContains(card);
    variant_count_ = may_stay ? 2 * reasons : reasons;
    const bool stays = variant >= reasons;
    if (stays) {
      moved.RemoveCard(card);
      materials.RemoveCard(card);
    }
    moved = moved - materials + materials;  // those that have left the field come last
    script_board::GiveAPast(monster, by, chosen, {}, materials);
    const std::size_t reason_variant = variant % reasons;
    const Reason reason =
        reason_variant == 0 ? script_board::kEveryReason : kMaterialReasons[reason_variant - 1];
    // What moved the cards: the effect itself, or in turn an activated effect of another card of
    // the card's archetypes, of a monster, a Spell or a Trap of the mover's.
    Effect cause = chosen;
    Reason cause_reason = reason;
    std::vector<std::pair<Effect, const char*>> movers;
    const auto other_movers = [&]() -> const std::vector<std::pair<Effect, const char*>>& {
      if (!movers.empty()) return movers;
      movers.emplace_back(Effect::CreateEffect(monster).SetType(EFFECT_TYPE_IGNITION),
                          "a monster's effect");
      for (auto [type, name] :
           {std::pair(TYPE_SPELL, "a Spell's effect"), std::pair(TYPE_TRAP, "a Trap's effect")}) {
        const Card source = LayNew(
            duel_.NewCard(
                by, {.code = next_plain_++, .type = type, .setcodes = monster->printed.setcodes}),
            by, LOCATION_GRAVE);
        movers.emplace_back(Effect::CreateEffect(source).SetType(EFFECT_TYPE_ACTIVATE), name);
      }
      return movers;
    };
    const auto call_for = [&](const Group& cards) {
      return Call{.e = chosen,
                  .tp = PLAYER_0,
                  .eg = own && material ? Group(monster) : cards,
                  .ep = by,
                  .re = cause,
                  .r = cause_reason,
                  .rp = by,
                  .c = card};
    };
    // The cards are given a past, and where that does not meet the condition (and the probes, for
    // an activation before the move), one after another that differs from it in one thing: another
    // place before their event, a move as a cost, another card's effect behind it, a Special
    // Summon of one of the values that kinds of effect give, a move as an equip card whose monster
    // left, the one that they were material for or a material in the Graveyard, or a summon with
    // a material of every kind (of every Type, Attribute and kind of monster, and of the card's
    // archetypes), or, for a change of position, a turn from face-up Attack Position; all in the
    // player's turn and then in the opponent's, until one does.
    std::string past_as;
    // The call of the event that met the condition last, as that event was heard.
    Call met_call;
    Group every_kind;
    const auto of_every_kind = [&]() -> const Group& {
      if (!every_kind.empty()) return every_kind;
      every_kind.AddCard(LayNew(
          duel_.NewCard(PLAYER_0, {.code = next_plain_++,
                                   .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_TUNER | TYPE_FUSION |
                                           TYPE_SYNCHRO | TYPE_XYZ | TYPE_RITUAL | TYPE_PENDULUM,
                                   .setcodes = archetypes,
                                   .attribute = ATTRIBUTE_ALL,
                                   .race = RACE_ALL,
                                   .level = 4,
                                   .attack = 1000,
                                   .defense = 1000}),
          PLAYER_0, LOCATION_GRAVE));
      return every_kind;
    };
    const std::size_t first_mover = std::size(kEarlierPlaces) + 2;
    const std::size_t first_value = first_mover + 3;
    const std::size_t lost_target = first_value + std::size(kSummonValues);
    const std::size_t every_material = lost_target + 2;
    // For a change of position, those in the Monster Zone turned from face-up Attack Position to
    // face-down and then to face-up Defense Position, and given back their position if neither
    // meets it.
    const std::size_t first_turn = every_material + 1;
    constexpr Position kTurnedTo[] = {POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE};
    const std::size_t pasts =
        first_turn + (chosen->code == EVENT_CHANGE_POS ? std::size(kTurnedTo) : 0);
    const auto meets = [&](const Group& cards) {
      for (Player turn_player : BOTH_PLAYERS) {
        engine::StartInMainPhase(turn_player, turn_player == PLAYER_0 ? 3 : 4);
        for (std::size_t past = 0; past < pasts; ++past) {
          const std::size_t mover = past - first_mover;
          const bool as_cost = past == std::size(kEarlierPlaces) + 1;
          const bool by_mover = past >= first_mover && past < first_value;
          cause = by_mover ? other_movers()[mover].first : chosen;
          cause_reason = as_cost ? reason | REASON_COST : reason;
          std::vector<std::pair<Card, Position>> turned;
          for (Card card_moved : cards) {
            script_board::GiveAPast(card_moved, by, cause, monster, materials);
            if (past >= first_turn && card_moved.IsLocation(LOCATION_MZONE)) {
              turned.emplace_back(card_moved, card_moved->place.position);
              card_moved->place.position = kTurnedTo[past - first_turn];
              card_moved->previous = {card_moved->place.controler, LOCATION_MZONE,
                                      card_moved->place.sequence, POS_FACEUP_ATTACK};
            }
            // As a summon sets them, so that its card's checks of its materials run.
            if (past == every_material) card_moved.SetMaterial(of_every_kind());
            if (as_cost) card_moved->cause.reason |= REASON_COST;
            if (past > 0 && past <= std::size(kEarlierPlaces)) {
              SetPreviousPlace(card_moved, kEarlierPlaces[past - 1].place);
            }
            if (past >= first_value && past < lost_target) {
              card_moved->summon_type = SUMMON_TYPE_SPECIAL + kSummonValues[past - first_value];
            }
            if (past >= lost_target && past < every_material) {
              card_moved->cause.reason |= REASON_LOST_TARGET;
              card_moved->previous_equip_target =
                  past == lost_target || materials.empty() ? monster : materials.GetFirst();
            }
          }
          if (battle) LayBattle(cards, monster);
          met_call = script_board::Heard(call_for(cards), true);
          const bool holds = ConditionHolds(chosen, met_call);
          condition_held_ = condition_held_ || holds;
          if (holds && (!in_chain || ProbesPass(chosen, met_call))) {
            past_as =
                past == 0 ? ""
                : past <= std::size(kEarlierPlaces)
                    ? std::string(", last ") + kEarlierPlaces[past - 1].name
                : as_cost  ? std::string(", as a cost")
                : by_mover ? std::string(", by ") + other_movers()[mover].second
                : past == lost_target
                    ? std::string(", sent away as the monster it was equipped to left")
                : past == every_material ? std::string(", summoned with a material of every kind")
                : past >= first_turn ? std::string(", turned from face-up Attack Position to ") +
                                           (kTurnedTo[past - first_turn] == POS_FACEDOWN_DEFENSE
                                                ? "face-down"
                                                : "face-up Defense Position")
                : past > lost_target
                    ? std::string(
                          ", sent away as the monster it was equipped to went to the "
                          "Graveyard")
                    : ", Special Summoned with the value " +
                          std::to_string(kSummonValues[past - first_value]);
            if (turn_player != PLAYER_0) past_as += ", in the opponent's turn";
            return true;
          }
          for (auto [turned_card, position] : turned) turned_card->place.position = position;
        }
      }
      engine::StartInMainPhase(PLAYER_0, 3);
      cause = chosen;
      cause_reason = reason;
      return false;
    };
    std::string subject =
        "effect " + std::to_string(only + 1) + " in order of creation, its cards " +
        (apart ? std::string("on the field under the control of the player who does not own "
                             "them, ")
               : std::string()) +
        (taken ? std::string("on the field taken by the opponent")
               : "moved to " + std::string(PlaceName(to))) +
        (in_chain ? " while its link waited" : "") + (stays ? ", but for the card itself" : "") +
        (reason_variant == 0 ? "" : ", for reason " + std::to_string(+reason));
    subject_ = subject + ": ";
    // Where the board's cards do not meet the condition, one card of varied properties after
    // another is laid where the event leaves it, until one does: the event is then of that card,
    // with the trigger's own card for its own trigger. For a destruction by battle, all that is
    // tried again with a destroyer of another Level, and then with one of the player's.
    const auto event_of = [&](Card laid) {
      return own ? Group(card) + laid : may_stay && !stays ? Group(laid) + card : Group(laid);
    };
    const std::size_t destroyers = battle ? std::size(kDestroyers) : 1;
    bool found = false;
    noting_ = chosen;
    duel_.past_watched = true;
    for (std::size_t d = 0; d < destroyers && !found; ++d) {
      std::string destroyer_as;
      if (d > 0) destroyer_as = ReshapeDestroyer(monster, kDestroyers[d]);
      if (!apart && meets(moved)) {
        found = true;
        subject += destroyer_as;
        break;
      }
      if (own && material) {
        noting_ = {};
        duel_.past_watched = false;
        why_ = "no board meets its condition, and its own material event has no other card";
        return {};
      }
      std::string laid_as;
      const Card laid = LayToMeet(
          card, chosen->code, [&](Card tried) { return meets(event_of(tried)); }, laid_as);
      // A card's own trigger that asks its player to control nothing else is tried once more
      // with the player's other cards on the field sent away.
      if (!laid && own && !battle && card.IsLocation(LOCATION_ONFIELD)) {
        Duel::SendtoGrave(Duel::GetFieldGroup(PLAYER_0, LOCATION_ONFIELD) - card, REASON_EFFECT);
        engine::RefreshNegationAndGrants();
        if (meets(Group(card))) {
          found = true;
          moved = Group(card);
          subject += destroyer_as + ", alone on its player's field";
        }
        continue;
      }
      if (!laid) continue;
      found = true;
      moved = event_of(laid);
      subject += destroyer_as + ", its event's card " + laid_as;
    }
    noting_ = {};
    duel_.past_watched = false;
    if (!found) {
      why_ = UnmetWhy(chosen->code);
      why_class_ = UnmetClass();
      return {};
    }
    subject_ = subject + past_as + ": ";
    const Call call = met_call;
    const auto move_on = [&] {
      const Effect mover = Effect::CreateEffect(monster).SetType(EFFECT_TYPE_ACTIVATE);
      engine::Acting acting(mover, by);
      if (taken) {
        // The monster of the battle stays in it.
        TakeOwnMonsters(moved, chosen->code, battle ? monster : Card());
        engine::RefreshNegationAndGrants();
        NoteLaterLives();
        return;
      }
      for (Card card_moved : moved) {
        // A card's own trigger is lost with a move to the hand before its window: there it does not
        // move.
        if (!in_chain && own && card_moved == card && to == LOCATION_HAND) continue;
        const int id = card_moved->real_field_id;
        MoveOnceMore(card_moved, to, by);
        // A card whose later move is itself an event that the effect answers is that event's card.
        if (card_moved->real_field_id == id) continue;
        if (RaisesAgain(chosen->code, card_moved, to)) {
          raised_again_ = true;
        } else {
          moved_on_.push_back(card_moved);
        }
      }
      engine::RefreshNegationAndGrants();
      NoteLaterLives();
    };
    if (!in_chain) {
      move_on();
      AskTheConditionAgain(chosen, call);
      if (own && !FollowsItsCard(chosen, card)) {
        reach_ = Reach::kLost;
        why_ = "its own trigger is lost with its card's move";
        return {};
      }
    }
    later_ = true;
    answering_ = ReadsOnlyTheEvent(script.code) ? chosen : Effect();
    duel_.past_watched = true;
    // The probes are asked, as the engine asks them, with the card already related to the link.
    engine::ChainLink& link = duel_.chain.links.emplace_back();
    link.info.chain_id = engine::NewChainId();
    link.info.triggering_effect = chosen;
    link.info.triggering_player = PLAYER_0;
    link.card = card;
    link.event = script_board::EventOf(call, static_cast<EventCode>(chosen->code.value));
    // The card of a trigger that moved while it waited is not related to it.
    if (!own || in_chain) engine::Relate(card, link);
    reach_ = Reach::kProbes;
    why_ = "its probes fail once its cards have moved on";
    if (ProbesPass(chosen, call)) {
      reach_ = Reach::kRan;
      why_.clear();
      for (const Callback* step : {&chosen->cost, &chosen->target}) {
        if (step->IsFunction()) engine::Perform(*step, call);
      }
      if (in_chain) move_on();
      if (chosen->operation.IsFunction()) engine::Perform(chosen->operation, call);
    }
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
    later_ = false;
    duel_.past_watched = false;
    answering_ = {};
    moved_on_.clear();
    taken_.clear();
    later_lives_.clear();
    return faults_;
  }

  // Whether AfterALaterMove asked the effect's condition again once its cards had moved on.
  bool AskedAgain() const { return asked_again_; }

  // A Spell's or Trap's activation is first asked, condition and all, once a player may act: by
  // then its event's cards may have moved on, or been taken, and its condition is asked of the
  // event as it is then. It answers as it did at the event, which its words read, unless they say
  // that it reads the cards as they are when it is asked. (A trigger's condition, and a delayed
  // continuous effect's, the engine asks at the event itself.)
  void AskTheConditionAgain(Effect effect, const Call& call) {
    if (!(effect->type & EFFECT_TYPE_ACTIVATE)) return;
    // A card whose later move is itself an event that the effect answers is that event's card.
    if (raised_again_) return;
    if (!effect->condition.IsFunction()) return;
    asked_again_ = true;
    if (!ReadsTheEventAtTheEvent(effect.GetHandler()->printed.code)) return;
    if (ConditionHolds(effect, call)) return;
    faults_.push_back(subject_ +
                      "its condition held at its event, but asked again of the same event once "
                      "its cards had moved on, as the engine asks it, it no longer holds");
  }

  // The field ids of the cards that moved on or were taken, as they now are.
  void NoteLaterLives() {
    later_lives_.clear();
    for (const std::vector<Card>* cards : {&moved_on_, &taken_}) {
      for (Card c : *cards) later_lives_.emplace_back(c, c->real_field_id);
    }
  }

  // The opponent takes those of the cards that stand in the player's Monster Zone, once the
  // opponent's other monsters have left the field, so that they may stand in any zone of it. Those
  // taken are noted as moved on, but where a change of control is itself the event that the effect
  // answers.
  void TakeOwnMonsters(const Group& cards, Code event, Card stays = {}) {
    Group away = Duel::GetFieldGroup(PLAYER_1, LOCATION_MZONE) - cards;
    if (stays) away.RemoveCard(stays);
    Duel::SendtoGrave(away, REASON_EFFECT);
    for (Card card : cards) {
      if (!card.IsLocation(LOCATION_MZONE) || !card.IsControler(PLAYER_0)) continue;
      if (Duel::GetControl(card, PLAYER_1) == 0) continue;
      if (event != EVENT_CONTROL_CHANGED) taken_.push_back(card);
    }
  }

  // An activated effect of the card's `only` (in order of creation) that AfterALaterMove does not
  // run, as its card stands in its range with a past (summoned by every kind of summon, with the
  // first monsters of its player's Graveyard for materials, which name it as the monster that they
  // were material for): where its condition and probes pass, in the player's turn or else in the
  // opponent's, its cost and target run, and then, before its link resolves, the card, the cards
  // that the cost moved and the targets move on to `to` as AfterALaterMove moves them, or, by
  // `taken`, the card itself or else the others, where they stand in the player's Monster Zone, are
  // taken by the opponent, whose other monsters have left the field. Its operation
  // may then read none of what the later move wrote of them but what its own move of them wrote
  // since, nor move a card that the opponent took into another zone of the opponent's field that it
  // found from where a card was, a zone of the field that the card has left.
  Faults AfterAnActivation(const ScriptEntry& script, const Layout& layout, std::size_t only,
                           Location to, Player by, Taken taken) {
    if (!duel_.database.Find(script.code)) return {};
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag || !(chosen->type & engine::kActivatedTypes)) return {};
    if (chosen->type & kAnswers && AnswersAMove(chosen->code)) return {};
    if (!chosen->operation.IsFunction()) return {};
    reach_ = Reach::kUnmet;
    why_ = "its condition holds on no board";
    const bool own = chosen->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP);
    LayPoolAround(card, layout);
    duel_.LayOut(card, own ? PlaceAfter(card, chosen->code) : PlaceInRange(card, chosen));
    engine::RefreshNegationAndGrants();
    Group materials;
    for (Card m : Duel::GetFieldGroup(PLAYER_0, LOCATION_GRAVE).Filter(&Card::IsMonster)) {
      if (materials.size() < 2) materials.AddCard(m);
    }
    const Call call = {.e = chosen, .tp = PLAYER_0, .ep = by, .re = chosen, .rp = by, .c = card};
    bool meets = false;
    for (Player turn_player : BOTH_PLAYERS) {
      engine::StartInMainPhase(turn_player, turn_player == PLAYER_0 ? 3 : 4);
      script_board::GiveAPast(card, PLAYER_0, chosen, {}, materials);
      for (Card material : materials) script_board::GiveAPast(material, PLAYER_0, chosen, card, {});
      if (!ConditionHolds(chosen, call)) continue;
      why_ = "its probes fail on its board";
      if (ProbesPass(chosen, call)) {
        meets = true;
        break;
      }
    }
    if (!meets) return {};
    const bool their_turn = Duel::GetTurnPlayer() != PLAYER_0;
    subject_ = "effect " + std::to_string(only + 1) + " in order of creation, activated" +
               (their_turn ? " in the opponent's turn" : "") + ", " +
               (taken == Taken::kItself   ? std::string("the card itself taken by the opponent")
                : taken == Taken::kOthers ? std::string("its other cards taken by the opponent")
                                          : "its cards moved to " + std::string(PlaceName(to))) +
               " while its link waited: ";
    reach_ = Reach::kRan;
    why_.clear();
    engine::ChainLink& link = duel_.chain.links.emplace_back();
    link.info.chain_id = engine::NewChainId();
    link.info.triggering_effect = chosen;
    link.info.triggering_player = PLAYER_0;
    link.card = card;
    engine::Relate(card, link);
    later_ = true;
    // Each card's life as the effect is activated, to find those that its cost moved.
    std::vector<std::pair<Card, int>> lives;
    for (Location pile : {LOCATION_HAND, LOCATION_DECK, LOCATION_EXTRA, LOCATION_ONFIELD,
                          LOCATION_GRAVE, LOCATION_REMOVED}) {
      for (Card c : Duel::GetFieldGroup(PLAYER_0, pile, pile))
        lives.emplace_back(c, c->real_field_id);
    }
    for (const Callback* step : {&chosen->cost, &chosen->target}) {
      if (step->IsFunction()) engine::Perform(*step, call);
    }
    Group later = Group(card) + duel_.chain.links.back().info.target_cards;
    for (auto [c, id] : lives) {
      if (c->real_field_id != id) later.AddCard(c);
    }
    answering_ = ReadsOnlyTheEvent(script.code) ? chosen : Effect();
    duel_.past_watched = true;
    std::vector<std::pair<Card, engine::Place>> took;
    {
      const Effect mover = Effect::CreateEffect(card).SetType(EFFECT_TYPE_ACTIVATE);
      engine::Acting acting(mover, taken != Taken::kNone ? PLAYER_1 : by);
      if (taken != Taken::kNone) {
        TakeOwnMonsters(taken == Taken::kItself ? Group(card) : later - card, chosen->code);
        for (Card c : taken_) took.emplace_back(c, c->place);
      }
      for (Card moved : taken == Taken::kNone ? later : Group()) {
        const int id = moved->real_field_id;
        MoveOnceMore(moved, to, by);
        if (moved->real_field_id != id) moved_on_.push_back(moved);
      }
    }
    engine::RefreshNegationAndGrants();
    NoteLaterLives();
    read_a_previous_place_ = false;
    engine::Perform(chosen->operation, call);
    // A zone found from where a card was lies on the field of the player who had it then.
    for (auto [c, place] : took) {
      const engine::Place& now = c->place;
      if (answering_ && read_a_previous_place_ && now.controler == place.controler &&
          now.location == place.location && now.sequence != place.sequence) {
        faults_.push_back(subject_ + "it moved " + engine::Describe(c) +
                          ", which the opponent took, into a zone found from where a card was");
      }
    }
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
    later_ = false;
    duel_.past_watched = false;
    answering_ = {};
    moved_on_.clear();
    taken_.clear();
    later_lives_.clear();
    return faults_;
  }

  // Two copies of the card's activated effect `only` (in order of creation), where the first copy's
  // run marks a card with a flag and leaves an effect of its own for later: the marked card leaves
  // and comes back (or, by `found`, goes back where the first copy found it), the second copy's
  // run marks it again, the second copy's own later effects are ended, and the turns go on to the
  // player's second turn from there; where a count shared by the card's name allows the second
  // copy no more that turn, the move and the second run come in a later turn. The new card is not
  // the one the first copy marked, so that copy's later effects neither move it nor change it.
  Faults OfTwoCopies(const ScriptEntry& script, std::size_t only, bool found) {
    if (!duel_.database.Find(script.code)) return {};
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card first = duel_.NewCard(PLAYER_0, script.code);
    const std::size_t second_effect = duel_.effects.size();
    effect_count_ = second_effect - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag || !(chosen->type & engine::kActivatedTypes)) return {};
    const Card second = duel_.NewCard(PLAYER_0, script.code);
    const Effect twin = TwinOf(chosen, first_effect, second_effect, duel_.effects.size());
    if (!twin) return {};
    LayPoolAround(first, kTwinBoard);
    duel_.LayOut(first, PlaceFor(first, chosen));
    duel_.LayOut(second, PlaceFor(second, twin));
    engine::RefreshNegationAndGrants();
    subject_ = "effect " + std::to_string(only + 1) + " in order of creation, of two copies" +
               (found ? ", its mark back where it was found: " : ", its mark back in place: ");
    twins_ = true;
    const std::size_t first_run = duel_.effects.size();
    if (!RunTwin(first, chosen, {})) return Quiet();
    const std::size_t second_run = duel_.effects.size();
    const Effect mark = MarkAmong(first_run, second_run, Group(first) + second);
    bool waits = false;
    for (std::size_t i = first_run; i < second_run; ++i) waits = waits || IsLater(i, first);
    if (!mark || !waits) return Quiet();
    const Card marked = mark->bearer;
    // A count shared by the card's name lets the second copy act only in a later turn: the next,
    // or the player's next for an effect that the player uses only in their own turn.
    if (chosen->count.max > 0 && chosen->count.code != CountCode()) {
      twins_ = false;
      GoOn(InOwnTurnOnly(chosen, first) ? 2 : 1, first);
      twins_ = true;
      if (duel_.ended) return Quiet();
    }
    if (!ComeBack(marked, found)) return Quiet();
    engine::RefreshNegationAndGrants();
    players_.card = marked;
    const std::size_t second_start = duel_.effects.size();
    const bool ran = RunTwin(second, twin, marked);
    players_.card = {};
    const std::size_t second_end = duel_.effects.size();
    const Effect again = MarkAmong(second_start, second_end, {});
    if (!ran || !again || again->bearer != marked || again->code != mark->code) return Quiet();
    for (std::size_t i = second_start; i < second_end; ++i) {
      if (IsLater(i, second)) Effect(&duel_.effects[i]).Reset();
    }
    twins_ = false;
    WatchWhatActsOn(marked, first);
    WatchCallbacksOn(marked, first, 0);
    const std::size_t advance = duel_.effects.size();
    GoOn(kTwinTurns, first);
    // Every effect given to the card, also one that has ended since.
    for (std::size_t i = advance; i < duel_.effects.size(); ++i) {
      const Effect made(&duel_.effects[i]);
      if (made->id != 0 && made->bearer == marked && made->owner == first) {
        faults_.push_back(subject_ + "the first copy's effect changed the card that the second " +
                          "marked");
        break;
      }
    }
    return faults_;
  }

 private:
  static constexpr Reason kMaterialReasons[] = {REASON_SUMMON,  REASON_FUSION, REASON_RITUAL,
                                                REASON_SYNCHRO, REASON_XYZ,    REASON_LINK};

  static std::string_view PlaceName(Location location) {
    switch (location) {
      case LOCATION_HAND:
        return "the hand";
      case LOCATION_GRAVE:
        return "the Graveyard";
      case LOCATION_REMOVED:
        return "banishment";
      case LOCATION_DECK:
        return "the Deck";
      default:
        return "the field";
    }
  }

  // The second copy's effect that matches the first copy's `chosen`: the one as many effects of its
  // kind into the second copy's creation.
  Effect TwinOf(Effect chosen, std::size_t first, std::size_t second, std::size_t end) {
    const auto alike = [chosen](const engine::EffectState& other) {
      return other.type == chosen->type && other.code == chosen->code &&
             other.description == chosen->description && other.range == chosen->range;
    };
    std::size_t before = 0;
    for (std::size_t i = first; Effect(&duel_.effects[i]) != chosen; ++i) {
      before += alike(duel_.effects[i]);
    }
    for (std::size_t i = second; i < end; ++i) {
      if (alike(duel_.effects[i]) && before-- == 0) return Effect(&duel_.effects[i]);
    }
    return {};
  }

  // Where the copy uses the effect: where its own trigger's event leaves it, or in the effect's
  // range, in a free zone of the field, or else in the hand.
  engine::Place PlaceFor(Card card, Effect effect) const {
    const bool own =
        effect->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP) && effect->type & kTriggers;
    engine::Place place = own ? PlaceAfter(card, effect->code) : PlaceInRange(card, effect);
    const Location location = place.location;
    if (!(location & LOCATION_ONFIELD) ||
        !Duel::GetFieldCard(place.controler, location, place.sequence)) {
      return place;
    }
    if (place.pendulum_zone) {
      place.sequence = engine::PendulumSequence(1);
      return place;
    }
    const int free = place.sequence == engine::kFieldZone ? -1 : Sequence(PLAYER_0, location);
    if (free >= 0) {
      place.sequence = free;
      return place;
    }
    return {PLAYER_0, LOCATION_HAND, engine::kOnTop, POS_FACEDOWN_DEFENSE};
  }

  // The copy's effect, where its probes pass, as an answer to an event of the cards on the field
  // and in the Graveyards, which are also its targets where its own target chose none: `favoured`
  // first among them.
  bool RunTwin(Card card, Effect effect, Card favoured) {
    const Location places = LOCATION_MZONE | LOCATION_GRAVE;
    Group cards = Duel::GetFieldGroup(PLAYER_0, places, places) + card;
    if (favoured) cards = Group(favoured) + cards;
    const Call call = {.e = effect,
                       .tp = PLAYER_0,
                       .eg = cards,
                       .ep = PLAYER_1,
                       .ev = 1000,
                       .re = effect,
                       .r = REASON_EFFECT | REASON_DESTROY,
                       .rp = PLAYER_1,
                       .c = card};
    for (const Callback* probe : {&effect->cost, &effect->target}) {
      if (probe->IsFunction() && !engine::PassesPresent(*probe, call.AsProbe())) return false;
    }
    RunOverPool(call, cards);
    return true;
  }

  // The first flag made from `begin` on that a card still bears, other than `apart`.
  Effect MarkAmong(std::size_t begin, std::size_t end, const Group& apart) {
    for (std::size_t i = begin; i < end; ++i) {
      const Effect made(&duel_.effects[i]);
      if (made->is_flag && !made->deleted && made->bearer && !apart.IsContains(made->bearer) &&
          std::ranges::find(made->bearer->flags, made) != made->bearer->flags.end()) {
        return made;
      }
    }
    return {};
  }

  // Whether the effect made at `i` is one that the copy left to act later: one of its own, still
  // registered, on the copy or for a player, that answers an event.
  bool IsLater(std::size_t i, Card copy) {
    const Effect made(&duel_.effects[i]);
    return !made->is_flag && made->id != 0 && !made->deleted && made->owner == copy &&
           (!made->bearer || made->bearer == copy) &&
           made->type & (EFFECT_TYPE_CONTINUOUS | kTriggers);
  }

  // The card leaves its place and comes back to it, or by `found` goes back where it last came
  // from, moved by the opponent: a new card to the rules.
  bool ComeBack(Card card, bool found) {
    const Effect mover = Effect::CreateEffect(card).SetType(EFFECT_TYPE_ACTIVATE);
    engine::Acting acting(mover, PLAYER_1);
    const int id = card->real_field_id;
    const Location now = card->place.location;
    Location to = now;
    if (found) {
      to = card->previous.location & LOCATION_EXTRA ? LOCATION_DECK : card->previous.location;
      constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE |
                                   LOCATION_REMOVED | LOCATION_MZONE | LOCATION_SZONE;
      if (!(to & kPlaces) || to == now) return false;
      MoveTo(card, to, PLAYER_1);
    } else {
      MoveOnceMore(card, to, PLAYER_1);
    }
    return card->real_field_id != id && card.IsLocation(to);
  }

  // Each move of the card, and each change of its position or control, that an effect of `copy`
  // makes from now on is a fault, as it happens: a later move by anything else would hide it.
  void WatchWhatActsOn(Card card, Card copy) {
    struct Watched {
      EventCode event;
      const char* what;
    };
    constexpr Watched kWatched[] = {{EVENT_MOVE, "moved"},
                                    {EVENT_CHANGE_POS, "changed the position of"},
                                    {EVENT_CONTROL_CHANGED, "took control of"}};
    for (const Watched& watched : kWatched) {
      const std::string fault =
          subject_ + "the first copy's effect " + watched.what + " the card that the second marked";
      const auto note = [this, card, copy, fault](const Call& call) {
        if (!call.eg.IsContains(card) || !call.re || call.re.GetOwner() != copy) return;
        if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
      };
      Duel::RegisterEffect(Effect::GlobalEffect()
                               .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS)
                               .SetCode(watched.event)
                               .SetOperation(note),
                           PLAYER_0);
    }
  }

  // What the card bears besides its effects, and the bonds that other cards have with it.
  struct Ties {
    std::vector<Effect> flags;
    std::vector<std::pair<int, int>> counters;  // kinds and counts
    engine::Cards targeted_by;
    engine::Cards equips;
    bool operator==(const Ties&) const = default;
  };
  static Ties TiesOf(Card card) {
    Ties ties = {card->flags, {}, card->targeted_by, card->equips};
    for (const auto& counters : card->counters) {
      ties.counters.emplace_back(counters.kind, counters.count);
    }
    std::ranges::sort(ties.flags, {}, [](Effect flag) { return flag.operator->(); });
    return ties;
  }

  // Each flag, counter, lasting card target or equip card that a condition, cost, target or
  // operation of an effect of `copy` gives the card or takes from it from now on is a fault: those
  // callbacks of the copy's effects from `from` on, in order of creation, and of those that they
  // make in turn, are wrapped to compare what the card bears before and after they run.
  void WatchCallbacksOn(Card card, Card copy, std::size_t from) {
    const std::string fault = subject_ + "the first copy's effect changed what the card that the " +
                              "second marked bears";
    for (std::size_t i = from; i < duel_.effects.size(); ++i) {
      const Effect effect(&duel_.effects[i]);
      if (effect->owner != copy || effect->deleted) continue;
      for (Callback* callback :
           {&effect->condition, &effect->cost, &effect->target, &effect->operation}) {
        if (!callback->IsFunction()) continue;
        const Callback original = *callback;
        *callback =
            Callback::OfAnyShape([this, card, copy, original,
                                  fault](std::span<const Argument> arguments) {
              const std::size_t made = duel_.effects.size();
              const Ties before = TiesOf(card);
              const bool answer = static_cast<bool>(original.RunInScope(arguments));
              if (TiesOf(card) != before && std::ranges::find(faults_, fault) == faults_.end()) {
                faults_.push_back(fault);
              }
              WatchCallbacksOn(card, copy, made);
              return answer;
            }).WithTags(original.tags());
      }
    }
  }

  // What a battle's event names: the attacker, the attack target, both fighters, the monsters that
  // destroyed the others, those destroyed, or the monster that dealt the damage.
  enum class Named { kAttacker, kTarget, kFighters, kDestroyers, kDestroyed, kDealer };
  // How far the battle has come at its event: its attack declared, its Damage Step begun, its
  // damage fixed, its losers marked as destroyed, or sent on by the battle.
  enum class Stage { kDeclared, kDamageStep, kDamageFixed, kCalculated, kSent };
  struct BattleEventKind {
    Code code;
    Named eg;
    Stage stage;
  };
  static constexpr BattleEventKind kBattleEvents[] = {
      {EVENT_ATTACK_ANNOUNCE, Named::kAttacker, Stage::kDeclared},
      {EVENT_BE_BATTLE_TARGET, Named::kTarget, Stage::kDeclared},
      {EVENT_BATTLE_START, Named::kFighters, Stage::kDamageStep},
      {EVENT_BATTLE_CONFIRM, Named::kFighters, Stage::kDamageStep},
      {EVENT_PRE_DAMAGE_CALCULATE, Named::kFighters, Stage::kDamageStep},
      {EVENT_PRE_BATTLE_DAMAGE, Named::kDealer, Stage::kDamageFixed},
      {EVENT_BATTLE_DAMAGE, Named::kDealer, Stage::kCalculated},
      {EVENT_BATTLED, Named::kFighters, Stage::kCalculated},
      {EVENT_BATTLE_DESTROYING, Named::kDestroyers, Stage::kSent},
      {EVENT_BATTLE_DESTROYED, Named::kDestroyed, Stage::kSent},
      {EVENT_DESTROYED, Named::kDestroyed, Stage::kSent},
      {EVENT_TO_GRAVE, Named::kDestroyed, Stage::kSent},
      {EVENT_DAMAGE_STEP_END, Named::kFighters, Stage::kSent},
  };

 public:
  // Who loses the battle laid: the target, the attacker, both or neither.
  enum class Loser { kTarget, kAttacker, kBoth, kNone };
  // Which of the battle's cards move on since: both, or the attacker or the attack target alone.
  enum class Movers { kBoth, kAttacker, kTarget };

  // How many battles AfterABattle lays for the effect, once it has been asked.
  std::size_t BattlesLaid() const { return battles_laid_; }
  // Whether the effect met its condition on one of them, and went on to its cost, target and
  // operation.
  bool ReachedABattle() const { return battle_reached_; }
  // Whether a battle laid met its condition, whatever its probes then said.
  bool MetABattle() const { return battle_met_; }

  // A trigger, an activation or a quick effect of the card's effect `only` (in order of creation)
  // that answers a battle, under rules where a card's own trigger goes with it: a battle is laid in
  // which the card (for an effect of its own) or a monster of each player's fights, the turn
  // player's attacking, and the event raised where that battle stands, until one meets the
  // condition (and, by `in_chain`, the probes): by the kind of monsters, by turn player and by a
  // direct attack, among those that `outcome` loses. The battle's other cards then move on to
  // `to` before the
  // trigger's window, as an earlier link's cost, to the hand, the Graveyard, banishment or the
  // Deck; or, by `in_chain`, once the effect has been activated and before it resolves: there as
  // AfterALaterMove moves them, or to the Monster Zone, by the player, banished and returned, and
  // by the opponent, taken (a monster on the field) or revived by the opponent (one that the
  // battle sent on). The battle's records (`Duel::GetAttacker`, `Duel::GetAttackTarget`,
  // `Duel::GetBattleMonster`, a monster's `GetBattleTarget`) still name such a card: the effect may
  // not target it, move it or change it once its cost, target or operation has found it there, nor
  // make it battle anew, nor read its controller, nor that of one that the battle sent on, unless
  // the card's words act on it wherever it is. A taken one is still the monster that fought, and
  // its controller the side that the records give it. By `movers`, the battle's cards move on
  // together, or the attacker or the attack target alone, the other staying in the battle; the card
  // itself, fighting for its own effect, is a card that the battle names while the battle has yet
  // to send it on. Where no battle meets the condition, one is laid with what a condition may ask
  // beyond the battle (the names the card lists, a monster of its archetypes in the Graveyards and
  // Extra Decks); and where none does, the card is given counters of each
  // kind that it may hold, and the battles are laid again.
  Faults AfterABattle(const ScriptEntry& script, const Layout& layout, std::size_t only,
                      Loser outcome, Movers movers, Location to, Player by, bool in_chain) {
    if (!duel_.database.Find(script.code)) return {};
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag || !(chosen->type & (kAnswers | kQuick))) return {};
    const auto kind = std::ranges::find(kBattleEvents, chosen->code, &BattleEventKind::code);
    if (kind == std::end(kBattleEvents)) return {};
    const bool own = chosen->type & EFFECT_TYPE_SINGLE;
    LayPoolAround(card, layout);
    std::vector<Archetype> archetypes = card->printed.setcodes;
    for (Archetype listed : card->module->listed_series) archetypes.push_back(listed);
    // Main Deck Effect Monsters, then Pendulum Monsters, which a destruction sends to the Extra
    // Deck, then of each kind of monster at once, so that a condition that asks for one of them
    // is met.
    constexpr CardType kEveryKind =
        TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_RITUAL;
    const auto fighter_of = [&](Player side) {
      return LayNew(duel_.NewCard(side, {.code = next_plain_++,
                                         .type = kEveryKind,
                                         .setcodes = archetypes,
                                         .attribute = ATTRIBUTE_ALL,
                                         .race = RACE_ALL,
                                         .level = 4,
                                         .attack = 1800,
                                         .defense = 1000,
                                         .lscale = 4,
                                         .rscale = 4}),
                    side, LOCATION_MZONE);
    };
    // The card fights for its own effect; another's stands in range, and a monster of its own
    // player's fights.
    if (own) {
      if (!card.IsMonster()) return {};
      duel_.LayOut(
          card, {PLAYER_0, LOCATION_MZONE, Sequence(PLAYER_0, LOCATION_MZONE), POS_FACEUP_ATTACK});
    } else {
      duel_.LayOut(card, PlaceInRange(card, chosen));
    }
    const Card own_fighter = own ? card : fighter_of(PLAYER_0);
    const Card opposing = fighter_of(PLAYER_1);
    if (!own_fighter || !opposing || !own_fighter.IsLocation(LOCATION_MZONE) ||
        !opposing.IsLocation(LOCATION_MZONE)) {
      return {};
    }
    // An Equip Spell is equipped to the player's fighter.
    if (card.IsType(TYPE_EQUIP) && card.IsLocation(LOCATION_SZONE)) {
      engine::Acting acting(chosen, PLAYER_0);
      Duel::Equip(PLAYER_0, card, own_fighter);
    }
    engine::RefreshNegationAndGrants();

    Call call;
    std::string battle_as;
    std::vector<Card> fighters;
    bool with_counters = false;
    bool special = false;  // the monsters that fight beside the card were Special Summoned
    const auto lay = [&](Player turn_player, bool direct, Loser loser) {
      engine::StartInMainPhase(turn_player, turn_player == PLAYER_0 ? 3 : 4);
      for (Card fighter : {own_fighter, opposing}) {
        if (!fighter.IsLocation(LOCATION_MZONE) || fighter->place.controler != fighter.GetOwner()) {
          duel_.LayOut(fighter, {fighter.GetOwner(), LOCATION_MZONE,
                                 Sequence(fighter.GetOwner(), LOCATION_MZONE), POS_FACEUP_ATTACK});
        }
        engine::NoteWriteTo(fighter);
        fighter->status &= ~(STATUS_BATTLE_DESTROYED | STATUS_OPPO_BATTLE);
        fighter->battles = {};
        fighter->cause = {};
        if (fighter != card)
          fighter->summon_type = special ? SUMMON_TYPE_SPECIAL : SUMMON_TYPE_NONE;
      }
      if (with_counters) GiveCounters(card);
      const Card attacker = turn_player == PLAYER_0 ? own_fighter : opposing;
      const Card target = direct ? Card() : attacker == own_fighter ? opposing : own_fighter;
      if (direct) {
        const Card other = attacker == own_fighter ? opposing : own_fighter;
        duel_.LayOut(other, {other.GetOwner(), LOCATION_GRAVE, engine::kOnTop, POS_FACEUP});
        loser = Loser::kNone;
      }
      fighters = {attacker};
      if (target) fighters.push_back(target);
      const Stage stage = kind->stage;
      engine::Battle& battle =
          script_board::LayDeclaredBattle(attacker, target, stage != Stage::kDeclared);
      std::vector<Card> losers;
      if (loser == Loser::kTarget || loser == Loser::kBoth) losers.push_back(target);
      if (loser == Loser::kAttacker || loser == Loser::kBoth) losers.push_back(attacker);
      // The damage goes to the loser's player, or to the player attacked directly.
      const Card dealer = direct                ? attacker
                          : losers.empty()      ? Card()
                          : losers[0] == target ? attacker
                                                : target;
      const Player damaged = direct           ? attacker.GetControler().Opponent()
                             : losers.empty() ? PLAYER_1
                                              : losers[0].GetControler();
      if (stage >= Stage::kDamageFixed) {
        engine::PerPlayer<int> damage = {};
        if (dealer) damage[damaged] = 800;
        battle.damage = damage;
      }
      if (stage >= Stage::kCalculated) {
        battle.calculated = true;
        battle.calculation_over = true;
        for (Card lost : losers) {
          const Card winner = lost == attacker ? target : attacker;
          engine::NoteWriteTo(lost);
          lost->status |= STATUS_BATTLE_DESTROYED;
          lost->cause = {REASON_BATTLE | REASON_DESTROY, winner.GetControler(), {}, winner};
          battle.destroyed.push_back(engine::Fighter::Of(lost));
        }
      }
      battle_sent_.clear();
      if (stage == Stage::kSent) {
        battle_sent_ = losers;
        for (Card lost : losers) {
          const engine::Cause cause = lost->cause;
          const engine::Place was = lost->place;
          // What watches a card about to leave the field sees it go.
          engine::NoteWriteTo(lost);
          lost->destination = LOCATION_GRAVE;
          engine::RaiseAbout({lost}, EVENT_LEAVE_FIELD_P);
          engine::FlushEvents();
          duel_.LayOut(lost, {lost.GetOwner(), LOCATION_GRAVE, engine::kOnTop, POS_FACEUP});
          engine::NoteWriteTo(lost);
          lost->status &= ~STATUS_BATTLE_DESTROYED;
          lost->cause = cause;
          lost->previous = was;
        }
      }
      Group eg;
      Player rp = attacker.GetControler();
      switch (kind->eg) {
        case Named::kAttacker:
          eg = Group(attacker);
          break;
        case Named::kTarget:
          if (!target) return false;
          eg = Group(target);
          break;
        case Named::kFighters:
          for (Card fighter : fighters) eg.AddCard(fighter);
          break;
        case Named::kDestroyers:
          for (Card lost : losers) {
            const Card winner = lost == attacker ? target : attacker;
            if (winner.IsLocation(LOCATION_MZONE)) eg.AddCard(winner);
          }
          break;
        case Named::kDestroyed:
          for (Card lost : losers) eg.AddCard(lost);
          if (!losers.empty()) rp = losers[0]->cause.player;
          break;
        case Named::kDealer:
          if (!dealer) return false;
          eg = Group(dealer);
          rp = dealer.GetControler();
          break;
      }
      // The card's own trigger answers only an event of its own.
      if (eg.empty() || (own && !eg.IsContains(card))) return false;
      const bool damage_event = kind->eg == Named::kDealer;
      const Reason reason =
          kind->eg == Named::kDestroyed ? REASON_BATTLE | REASON_DESTROY : REASON_BATTLE;
      call = script_board::Heard({.e = chosen,
                                  .tp = PLAYER_0,
                                  .eg = eg,
                                  .ep = damage_event ? damaged : attacker.GetControler(),
                                  .ev = damage_event ? 800 : 0,
                                  .r = reason,
                                  .rp = rp,
                                  .c = card},
                                 true);
      engine::RefreshNegationAndGrants();
      if (!ConditionHolds(chosen, call)) return false;
      battle_met_ = true;
      return !in_chain || ProbesPass(chosen, call);
    };
    const auto meets = [&] {
      constexpr std::pair<Loser, const char*> kLosers[] = {{Loser::kTarget, "the target lost"},
                                                           {Loser::kAttacker, "the attacker lost"},
                                                           {Loser::kBoth, "both lost"},
                                                           {Loser::kNone, "neither lost"}};
      // Past the plain boards, one laid for what a condition may ask beyond the battle: fighters
      // that bear the names the card lists, a monster of its archetypes of every race and
      // Attribute, Normal and Pendulum and of a high Level, in each Graveyard and face-up in each
      // Extra Deck.
      enum class Around { kPlain, kMet };
      struct Kind {
        CardType type;
        bool special;
        Around around;
        const char* name;
      };
      constexpr Kind kKinds[] = {
          {TYPE_MONSTER | TYPE_EFFECT, false, Around::kPlain, ""},
          {TYPE_MONSTER | TYPE_EFFECT | TYPE_PENDULUM, false, Around::kPlain,
           ", of Pendulum Monsters"},
          {kEveryKind, false, Around::kPlain, ", of every kind of monster"},
          {kEveryKind, true, Around::kPlain, ", of every kind of monster, Special Summoned"},
          {kEveryKind, false, Around::kMet,
           ", of every kind of monster bearing the names the card lists, with a high Level Normal "
           "Pendulum Monster of its archetypes in each Graveyard and face-up in each Extra Deck"}};
      for (auto [type, summoned, around, kind_name] : kKinds) {
        special = summoned;
        for (Card fighter : {own_fighter, opposing}) {
          if (fighter == card) continue;
          engine::NoteWriteTo(fighter);
          fighter->printed.type = type;
          if (around != Around::kPlain) fighter->printed.alias = ListedName(card);
        }
        if (around == Around::kMet) LayWhatConditionsAsk(card, archetypes);
        for (Player turn_player : BOTH_PLAYERS) {
          for (bool direct : {false, true}) {
            for (auto [loser, name] : kLosers) {
              if (loser != outcome || (direct && loser != Loser::kNone)) continue;
              ++battles_laid_;
              if (lay(turn_player, direct, loser)) {
                battle_as =
                    std::string(turn_player == PLAYER_0 ? "its player's" : "the opponent's") +
                    (direct ? " direct attack" : std::string(" attack, ") + name) + kind_name +
                    (with_counters ? ", the card bearing counters" : "");
                return true;
              }
            }
          }
        }
      }
      return false;
    };
    // No cost of an earlier link returns a card, or takes it.
    if (!in_chain && to == LOCATION_MZONE) return {};
    if (!meets()) {
      with_counters = HoldsCounters(card);
      if (!with_counters || !meets()) return {};
    }
    // The attack target alone moves on only where there is one.
    if (movers == Movers::kTarget && fighters.size() < 2) return {};
    // Once the battle has sent the card on, it is the card of that move, which the check of later
    // moves plays.
    own_battle_card_ = own && kind->stage != Stage::kSent && ActsOnItselfOnlyWhileTied(script.code)
                           ? card
                           : Card();
    const auto moves = [&](Card fighter) {
      const auto at = std::ranges::find(fighters, fighter) - fighters.begin();
      return at < std::ssize(fighters) &&
             (movers == Movers::kBoth || at == (movers == Movers::kAttacker ? 0 : 1));
    };
    subject_ =
        "effect " + std::to_string(only + 1) + " in order of creation, in " + battle_as +
        (movers == Movers::kBoth       ? ", the battle's other cards "
         : movers == Movers::kAttacker ? ", the attacker alone "
                                       : ", the attack target alone ") +
        BattleMoveName(to, by) + (in_chain ? " while its link waited" : " before its window") +
        (own && moves(card) && (in_chain || to != LOCATION_HAND) ? ", the card itself with them"
                                                                 : "") +
        ": ";
    const auto move_on = [&] {
      const Effect mover = Effect::CreateEffect(opposing).SetType(EFFECT_TYPE_ACTIVATE);
      engine::Acting acting(mover, by);
      // The card's own trigger goes with it, as an earlier link's cost moves it before the
      // trigger is activated, but is lost with a move to the hand.
      for (Card fighter : fighters) {
        if ((fighter == card && !in_chain && to == LOCATION_HAND) || !moves(fighter)) continue;
        const int id = fighter->real_field_id;
        const Player side = fighter->place.controler;
        MoveOnInBattle(fighter, to, by, in_chain);
        if (fighter->real_field_id != id || fighter->place.controler != side) {
          // Another effect changes one that is back on the field, as the new card that it is.
          if (fighter.IsLocation(LOCATION_MZONE) && fighter.IsFaceup()) {
            fighter.RegisterEffect(
                Effect::CreateEffect(opposing == fighter ? own_fighter : opposing)
                    .SetType(EFFECT_TYPE_SINGLE)
                    .SetCode(EFFECT_UPDATE_ATTACK)
                    .SetValue(500)
                    .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE));
          }
          battle_moved_.push_back({fighter, StateOf(fighter), fighter->real_field_id == id});
        }
      }
      if (own && kind->stage != Stage::kSent && ActsOnItselfOnlyWhileTied(script.code)) {
        NoteWhetherItLeftTheBattle(card, fighters);
      }
      engine::RefreshNegationAndGrants();
      effects_before_ = duel_.effects.size();
      engine::ChainLink& link = duel_.chain.links.back();
      targeted_before_ = link.info.target_cards.Clone();
      fighters_after_move_ = {engine::CurrentBattle().attacker, engine::CurrentBattle().target};
    };
    engine::ChainLink& link = duel_.chain.links.emplace_back();
    link.info.chain_id = engine::NewChainId();
    link.info.triggering_effect = chosen;
    link.info.triggering_player = PLAYER_0;
    link.card = card;
    link.event = script_board::EventOf(call, static_cast<EventCode>(chosen->code.value));
    engine::Relate(card, link);
    later_ = true;
    battle_answer_ = ActsOnlyOnTheBattlesCardsAsTheyWere(script.code) ? chosen : Effect();
    battle_reads_the_event_ = ReadsOnlyTheEvent(script.code);
    duel_.past_watched = true;
    // A trigger's condition is asked at its event alone, before any link moves the battle's cards;
    // another effect's again as it is activated, in its window.
    const bool asked_at_event = chosen->type & kTriggers || in_chain;
    const bool holds_at_event = !asked_at_event || ConditionHolds(chosen, call);
    // Where the card itself moved on before its trigger was activated, the trigger goes with it
    // only to a place where it can still be activated, and the card is no longer tied to the
    // battle.
    bool lost = false;
    if (!in_chain) {
      move_on();
      if (own && MovedOnSinceTheBattle(card)) {
        lost = !FollowsItsCard(chosen, card);
        own_battle_card_ = {};
      }
    }
    if (!lost && holds_at_event && (asked_at_event || ConditionHolds(chosen, call)) &&
        ProbesPass(chosen, call)) {
      battle_reached_ = true;
      for (const Callback* step : {&chosen->cost, &chosen->target}) {
        if (step->IsFunction()) engine::Perform(*step, call);
        if (!in_chain) CheckBattleTargets(duel_.chain.links.back());
      }
      if (in_chain) move_on();
      KeepWhatTheCardLeft();
      if (chosen->operation.IsFunction()) engine::Perform(chosen->operation, call);
      CheckBattleTargets(duel_.chain.links.back());
      CheckBattleCardsLeftAlone();
      CheckWhatTheCardLeftAlone();
    }
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
    later_ = false;
    duel_.past_watched = false;
    battle_answer_ = {};
    own_battle_card_ = {};
    battle_moved_.clear();
    fighters_after_move_.reset();
    named_by_battle_.clear();
    named_in_condition_.clear();
    battle_sent_.clear();
    ForgetWhatTheCardLeft();
    return faults_;
  }

  // A standing effect of the card's own (a gain of ATK or DEF, say) of its effect `only`, whose
  // condition reads the battle that the card fights: a battle of the card's own is laid in the
  // Damage Step, at its start and at damage calculation, attacking or attacked, or attacking
  // directly, against a monster of every Attribute, Type and kind, until one meets the condition
  // where the same phase with no battle does not. The card is then banished and returned, a new
  // card that the battle's records still name: its condition may hold no longer, unless the card's
  // words act on it wherever it is. Whether a battle met the condition is StandingChangeMet().
  Faults OfAStandingChange(const ScriptEntry& script, std::size_t only) {
    if (!duel_.database.Find(script.code)) return {};
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    constexpr EffectType kActed = kAnswers | kQuick | EFFECT_TYPE_IGNITION | EFFECT_TYPE_CONTINUOUS;
    constexpr Code kStatistics[] = {
        EFFECT_UPDATE_ATTACK,      EFFECT_SET_ATTACK,       EFFECT_SET_ATTACK_FINAL,
        EFFECT_SET_BASE_ATTACK,    EFFECT_UPDATE_DEFENSE,   EFFECT_SET_DEFENSE,
        EFFECT_SET_DEFENSE_FINAL,  EFFECT_SET_BASE_DEFENSE, EFFECT_SWAP_ATTACK_FINAL,
        EFFECT_SWAP_DEFENSE_FINAL, EFFECT_SWAP_BASE_AD};
    if (chosen->is_flag || !(chosen->type & EFFECT_TYPE_SINGLE) || (chosen->type & kActed) ||
        std::ranges::find(kStatistics, chosen->code) == std::end(kStatistics) ||
        !chosen->condition.IsFunction() || !card.IsMonster() ||
        !ActsOnItselfOnlyWhileTied(script.code)) {
      return {};
    }
    std::vector<Archetype> archetypes = card->printed.setcodes;
    for (Archetype listed : card->module->listed_series) archetypes.push_back(listed);
    constexpr CardType kEveryKind =
        TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_RITUAL;
    const Card opposing = duel_.NewCard(PLAYER_1, {.code = next_plain_++,
                                                   .type = kEveryKind,
                                                   .setcodes = archetypes,
                                                   .attribute = ATTRIBUTE_ALL,
                                                   .race = RACE_ALL,
                                                   .level = 4,
                                                   .attack = 1800,
                                                   .defense = 1000});
    const auto holds = [&] {
      engine::RefreshNegationAndGrants();
      return ConditionHolds(chosen, Call{.e = chosen, .tp = card.GetControler(), .c = card});
    };
    for (Player turn_player : BOTH_PLAYERS) {
      for (bool direct : {false, true}) {
        if (direct && turn_player != PLAYER_0) continue;
        for (Phase phase : {PHASE_DAMAGE, PHASE_DAMAGE_CAL}) {
          engine::StartInMainPhase(turn_player, turn_player == PLAYER_0 ? 3 : 4);
          for (Card fighter : {card, opposing}) {
            if (direct && fighter == opposing) {
              duel_.LayOut(opposing, {PLAYER_1, LOCATION_GRAVE, engine::kOnTop, POS_FACEUP});
              continue;
            }
            const int zone = fighter.IsLocation(LOCATION_MZONE)
                                 ? fighter->place.sequence
                                 : Sequence(fighter.GetOwner(), LOCATION_MZONE);
            if (zone < 0) return {};
            duel_.LayOut(fighter, {fighter.GetOwner(), LOCATION_MZONE, zone, POS_FACEUP_ATTACK});
          }
          const Card attacker = turn_player == PLAYER_0 ? card : opposing;
          const Card target = direct ? Card() : attacker == card ? opposing : card;
          engine::Battle& battle = engine::CurrentBattle();
          battle = {};
          battle.attacker = engine::Fighter::Of(attacker);
          battle.target = engine::Fighter::Of(target);
          battle.declared = true;
          battle.in_damage_step = true;
          for (Card fighter : {attacker, target}) {
            if (!fighter) continue;
            engine::NoteWriteTo(fighter);
            fighter->battle_position = fighter->place.position;
            fighter->battles = {};
            if (!target) continue;
            fighter->status |= STATUS_OPPO_BATTLE;
            fighter->battles.opponents = {(fighter == attacker ? target : attacker)->real_field_id};
          }
          engine::NoteWriteTo(attacker);
          ++attacker->battles.attacked;
          attacker->battles.attacked_directly = !target;
          engine::game().turn.phase = phase;
          if (!holds()) continue;
          // Only a condition that reads the battle: the same phase with no battle does not meet it.
          const engine::Battle laid = battle;
          battle = {};
          const bool without_battle = holds();
          battle = laid;
          if (without_battle) continue;
          standing_met_ = true;
          subject_ = "effect " + std::to_string(only + 1) + " in order of creation, a standing " +
                     "effect of the card's own, in " +
                     (turn_player == PLAYER_0 ? "its attack" : "the opponent's attack on it") +
                     (direct ? ", a direct attack" : "") +
                     (phase == PHASE_DAMAGE ? ", at the start of the Damage Step"
                                            : ", at damage calculation") +
                     ", the card itself banished and returned: ";
          const int id = card->real_field_id;
          {
            const Effect mover = Effect::CreateEffect(opposing).SetType(EFFECT_TYPE_ACTIVATE);
            engine::Acting acting(mover, PLAYER_1);
            MoveOnInBattle(card, LOCATION_MZONE, PLAYER_0, true);
          }
          if (card->real_field_id == id || !card.IsLocation(LOCATION_MZONE) || !card.IsFaceup()) {
            return faults_;
          }
          if (holds()) {
            faults_.push_back(subject_ + "its condition still holds for " + engine::Describe(card) +
                              ", a new card since it left the battle, which the battle's records "
                              "still name");
          }
          return faults_;
        }
      }
    }
    return faults_;
  }
  bool StandingChangeMet() const { return standing_met_; }

  // A lasting effect of the card's, of its own or over the field, that applies by a battle: to a
  // monster of it, or to a player. In either player's attack, at the start of the Damage Step and
  // at damage calculation, the card's player's monster (the card itself, for a monster's effect on
  // the field) fights a monster of the opponent's of every Attribute, Type and kind, until the
  // effect applies to one that it does not reach with no battle; the opponent's monster stands in
  // a Main Monster Zone, and then in an Extra Monster Zone. Then, by `foe_moves`, the opponent's
  // monster, or else the player's, is banished and returned (to the zone it left), a new card that
  // the battle's records still name: the effect may apply to that card no more, nor, once the
  // player's monster moved, to a player, nor, once the opponent's moved, to the player's monster
  // that battled it, unless the card's words act on it wherever it is. Whether a battle met it is
  // LastingChangeMet().
  Faults OfALastingEffect(const ScriptEntry& script, std::size_t only, bool foe_moves) {
    if (!duel_.database.Find(script.code)) return {};
    engine::StartInMainPhase(PLAYER_0, 3);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    constexpr EffectType kActed = kAnswers | kQuick | EFFECT_TYPE_IGNITION | EFFECT_TYPE_CONTINUOUS;
    if (chosen->id == 0 || chosen->is_flag ||
        !(chosen->type & (EFFECT_TYPE_SINGLE | EFFECT_TYPE_FIELD)) || (chosen->type & kActed) ||
        !ActsOnItselfOnlyWhileTied(script.code)) {
      return {};
    }
    // Only an effect that lasts on its own: one whose condition is asked of more than the effect
    // (a summoning procedure's, say) applies only as something is done.
    if (chosen->condition.IsFunction() && std::string_view(chosen->condition.shape()).size() > 1) {
      return {};
    }
    // A monster's effect on the field goes with the monster fighting; a Spell's or a Trap's, or a
    // monster's elsewhere, with a monster of its player's fighting and the card in its place.
    const bool fights =
        card.IsMonster() && (chosen->type & EFFECT_TYPE_SINGLE || chosen->range & LOCATION_MZONE);
    if (chosen->type & EFFECT_TYPE_SINGLE && !fights) return {};
    std::vector<Archetype> archetypes = card->printed.setcodes;
    for (Archetype listed : card->module->listed_series) archetypes.push_back(listed);
    constexpr CardType kEveryKind =
        TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_RITUAL;
    const auto plain = [&](Player side) {
      return duel_.NewCard(side, {.code = next_plain_++,
                                  .type = kEveryKind,
                                  .setcodes = archetypes,
                                  .attribute = ATTRIBUTE_ALL,
                                  .race = RACE_ALL,
                                  .level = 4,
                                  .attack = 1800,
                                  .defense = 1000});
    };
    const Card own = fights ? card : plain(PLAYER_0);
    const Card opposing = plain(PLAYER_1);
    if (!fights) {
      const engine::Place place = PlaceFor(card, chosen);
      if (!(place.location & LOCATION_ONFIELD)) return {};
      duel_.LayOut(card, place);
    }
    // To whom the effect applies: the player's monster (0), the opponent's (1), or player 0 or 1
    // (2, 3).
    const auto applied = [&] {
      engine::RefreshNegationAndGrants();
      std::set<int> to;
      for (int at : {0, 1}) {
        const Card fighter = at == 0 ? own : opposing;
        if (!fighter.IsLocation(LOCATION_MZONE)) continue;
        const auto on = fighter.GetCardEffect(chosen->code);
        if (std::ranges::find(on, chosen) != on.end()) to.insert(at);
      }
      for (Player player : BOTH_PLAYERS) {
        const std::vector<Effect> on = Duel::GetPlayerEffect(player, chosen->code);
        if (std::ranges::find(on, chosen) != on.end()) to.insert(player == PLAYER_0 ? 2 : 3);
      }
      return to;
    };
    const Card mover = foe_moves ? opposing : own;
    const int moving = foe_moves ? 1 : 0;
    // The opponent's monster in a Main Monster Zone, and then in an Extra Monster Zone.
    for (bool foe_in_extra_zone : {false, true}) {
      for (Player turn_player : BOTH_PLAYERS) {
        for (Phase phase : {PHASE_DAMAGE, PHASE_DAMAGE_CAL}) {
          engine::StartInMainPhase(turn_player, turn_player == PLAYER_0 ? 3 : 4);
          for (Card fighter : {own, opposing}) {
            int zone = fighter.IsLocation(LOCATION_MZONE)
                           ? fighter->place.sequence
                           : Sequence(fighter.GetOwner(), LOCATION_MZONE);
            if (fighter == opposing && foe_in_extra_zone) zone = engine::kColumns;
            if (zone < 0 ||
                (fighter == opposing && !foe_in_extra_zone && zone >= engine::kColumns)) {
              zone = Sequence(fighter.GetOwner(), LOCATION_MZONE);
            }
            if (zone < 0) return {};
            duel_.LayOut(fighter, {fighter.GetOwner(), LOCATION_MZONE, zone, POS_FACEUP_ATTACK});
          }
          const Card attacker = turn_player == PLAYER_0 ? own : opposing;
          const Card target = attacker == own ? opposing : own;
          engine::Battle& battle = engine::CurrentBattle();
          battle = {};
          battle.attacker = engine::Fighter::Of(attacker);
          battle.target = engine::Fighter::Of(target);
          battle.declared = true;
          battle.in_damage_step = true;
          for (Card fighter : {attacker, target}) {
            engine::NoteWriteTo(fighter);
            fighter->battle_position = fighter->place.position;
            fighter->battles = {};
            fighter->status |= STATUS_OPPO_BATTLE;
            fighter->battles.opponents = {(fighter == attacker ? target : attacker)->real_field_id};
          }
          engine::NoteWriteTo(attacker);
          ++attacker->battles.attacked;
          engine::game().turn.phase = phase;
          const std::set<int> in_battle = applied();
          const engine::Battle laid = battle;
          battle = {};
          const std::set<int> without_battle = applied();
          battle = laid;
          // What the player's monster, attacking, gets only by the opponent's that it battles, and
          // not in a direct attack.
          std::set<int> without_foe = without_battle;
          if (foe_moves && attacker == own) {
            const auto opponents = own->battles.opponents;
            battle.target = {};
            engine::NoteWriteTo(own);
            own->battles.opponents = {};
            without_foe = applied();
            engine::NoteWriteTo(own);
            own->battles.opponents = opponents;
            battle = laid;
          }
          // What the battle alone makes it reach: the moved monster, or, once the player's monster
          // moved, a player, or, once the opponent's moved, the player's monster that battled it.
          std::vector<int> judged;
          for (int to : in_battle) {
            if (without_battle.contains(to)) continue;
            if (to == moving || (!foe_moves && to >= 2) ||
                (foe_moves && to == 0 && attacker == own && !without_foe.contains(0))) {
              judged.push_back(to);
            }
          }
          if (judged.empty()) continue;
          lasting_met_ = true;
          const int id = mover->real_field_id;
          const int zone = mover->place.sequence;
          {
            const Effect by = Effect::CreateEffect(opposing).SetType(EFFECT_TYPE_ACTIVATE);
            engine::Acting acting(by, PLAYER_1);
            MoveOnInBattle(mover, LOCATION_MZONE, PLAYER_0, true);
          }
          // Back in the zone it left, as a new card.
          if (mover == opposing && foe_in_extra_zone && mover.IsLocation(LOCATION_MZONE) &&
              mover->place.sequence != zone) {
            duel_.LayOut(mover, {mover->place.controler, LOCATION_MZONE, zone, POS_FACEUP_ATTACK});
          }
          if (mover->real_field_id == id || !mover.IsLocation(LOCATION_MZONE) ||
              !mover.IsFaceup()) {
            return faults_;
          }
          const std::set<int> after = applied();
          for (int to : judged) {
            if (!after.contains(to)) continue;
            faults_.push_back(
                "effect " + std::to_string(only + 1) +
                " in order of creation, a lasting effect, in " +
                (turn_player == PLAYER_0 ? "its player's attack" : "the opponent's attack") +
                (phase == PHASE_DAMAGE ? ", at the start of the Damage Step"
                                       : ", at damage calculation") +
                (foe_in_extra_zone ? ", the opponent's monster in an Extra Monster Zone" : "") +
                ", " + (foe_moves ? "the opponent's monster" : "its player's monster") +
                " banished and returned: it still applies to " +
                (to == moving ? engine::Describe(mover) + ", a new card since it left the battle"
                 : to < 2     ? engine::Describe(own) + " by " + engine::Describe(mover) +
                                ", a new card since it left the battle"
                          : "player " + std::to_string(to - 2) + " by " + engine::Describe(mover) +
                                ", a new card since it left the battle") +
                ", which the battle's records still name");
          }
          return faults_;
        }
      }
    }
    return faults_;
  }
  bool LastingChangeMet() const { return lasting_met_; }

  // What befalls the battle's cards in a battle played through the engine: nothing (the run that
  // the others are judged against), or banished and returned, sent to the hand, turned face-down
  // and back, or taken by the opponent.
  enum class Befalls { kNothing, kBanishedAndReturned, kSentToHand, kTurnedFaceDown, kTaken };
  // The battles that InARealBattle plays, each also with the card bearing counters, and with the
  // opponent's monster Special Summoned.
  static constexpr std::size_t kPlayedBattles = 10;

  // Whether the effect answers a battle, once InARealBattle has been asked; whether it was
  // activated in the battle played, and whether it resolved.
  bool AnswersABattle() const { return answers_a_battle_; }
  // Whether the effect is an activation that any open window offers, played in the battle.
  bool FreeChain() const { return free_chain_; }
  bool ActivatedInTheBattle() const { return played_activated_; }
  bool ResolvedInTheBattle() const { return played_resolved_; }
  // How far the effect went at its events in the battles played where it was not activated.
  enum class BattleStep { kNone, kEvent, kCondition, kProbes };
  BattleStep StepInTheBattle() const { return battle_step_; }
  const std::string& BattlePlayed() const { return battle_as_; }

  // A trigger, an activation or a quick effect of the card's effect `only` that answers a battle,
  // in the `battle`th battle played through the engine's Battle and Damage Steps, from the attack
  // declaration on, under rules where a card's own trigger goes with it: the card (for an effect
  // of its own) or a monster of its player's fights a monster of the opponent's, which is weaker,
  // as strong or stronger, in Attack or Defense Position, or the attack is direct, in either
  // player's turn; past kPlayedBattles the same, the card bearing counters of each kind it may
  // hold, past twice that the same, the opponent's monster Special Summoned, and past three times
  // that the same, on the board laid for what a condition asks beyond the battle (as AfterABattle
  // lays it), with the player's hand empty. Only the effect is
  // activated where it is offered, and the players' choices favour the attack target. By `befalls`,
  // the battle's cards (by `movers`, both, or the attacker or the attack target alone) are moved by
  // the opponent at the effect's event, before any answer to it is activated, or, by `in_chain`, as
  // the effect's link begins to resolve, or, by `earlier`, at an earlier stage of the battle than
  // the effect's event (at the attack declaration for the start of the Damage Step, the start of
  // the Damage Step for damage calculation, after damage calculation for the end of the battle), so
  // that its event finds them moved. The effect is judged as in AfterABattle: it may not target,
  // move or change such a card once it found it in the battle's records, nor read its controller,
  // nor that of one the battle sent on, nor why it moved. Effects that the run with nothing
  // befalling does not resolve are not played further.
  Faults InARealBattle(const ScriptEntry& script, const Layout& layout, std::size_t only,
                       std::size_t battle, Befalls befalls, bool in_chain, Movers movers,
                       bool self_fights = false, bool earlier = false) {
    if (!duel_.database.Find(script.code)) return {};
    const std::size_t block = battle / kPlayedBattles;
    const bool with_counters = block == 1;
    const bool special_foe = block == 2;
    const bool met_board = block == 3;
    battle %= kPlayedBattles;
    const Player turn_player = battle < 6 ? PLAYER_0 : PLAYER_1;
    engine::StartInMainPhase(turn_player, turn_player == PLAYER_0 ? 3 : 4);
    const std::size_t first_effect = duel_.effects.size();
    const Card card = duel_.NewCard(PLAYER_0, script.code);
    effect_count_ = duel_.effects.size() - first_effect;
    if (only >= effect_count_) return {};
    const Effect chosen(&duel_.effects[first_effect + only]);
    if (chosen->id == 0 || chosen->is_flag || !(chosen->type & (kAnswers | kQuick))) return {};
    // An activation that any open window offers is played as one that reads the battle it is
    // activated in, from the attack declaration on: it is judged only where it reads the battle's
    // records.
    const bool free_chain = chosen->code == EVENT_FREE_CHAIN && chosen->type & EFFECT_TYPE_ACTIVATE;
    constexpr BattleEventKind kInTheBattle = {EVENT_FREE_CHAIN, Named::kFighters,
                                              Stage::kDamageStep};
    const auto found = std::ranges::find(kBattleEvents, chosen->code, &BattleEventKind::code);
    if (found == std::end(kBattleEvents) && !free_chain) return {};
    const BattleEventKind* kind = free_chain ? &kInTheBattle : found;
    free_chain_ = free_chain;
    // By `self_fights`, a quick effect of a monster's on the field is played with the card itself
    // fighting, as one that the card answers for its own battle.
    if (self_fights && (chosen->type & EFFECT_TYPE_SINGLE || !(chosen->type & kQuick) ||
                        !card.IsMonster() || !(chosen->range & LOCATION_MZONE))) {
      return {};
    }
    answers_a_battle_ = true;
    const Code earlier_event =
        free_chain ? Code(EVENT_ATTACK_ANNOUNCE) : EarlierBattleEvent(chosen->code);
    if (earlier && (in_chain || earlier_event == Code{})) return {};
    // No event of its own comes for an activation that any window offers.
    if (free_chain && befalls != Befalls::kNothing && !in_chain && !earlier) return {};
    if (with_counters && !HoldsCounters(card)) return {};
    const bool own = chosen->type & EFFECT_TYPE_SINGLE || self_fights;
    if (own && !card.IsMonster()) return {};
    const bool direct = battle == 5 || battle == 9;
    if (own && battle == 9) return {};  // the card cannot fight a direct attack made on its player
    LayPoolAround(card, layout);
    constexpr CardType kEveryKind =
        TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_RITUAL;
    std::vector<Archetype> archetypes = card->printed.setcodes;
    for (Archetype listed : card->module->listed_series) archetypes.push_back(listed);
    const auto plain = [&](Player side) {
      return duel_.NewCard(side, {.code = next_plain_++,
                                  .alias = met_board ? ListedName(card) : Passcode(0),
                                  .type = kEveryKind,
                                  .setcodes = archetypes,
                                  .attribute = ATTRIBUTE_ALL,
                                  .race = RACE_ALL,
                                  .level = 4,
                                  .attack = 1800,
                                  .defense = 1000});
    };
    const Card own_fighter = own ? card : plain(PLAYER_0);
    const Card opposing = plain(PLAYER_1);
    if (!own) duel_.LayOut(card, PlaceFor(card, chosen));
    if (met_board) {
      LayWhatConditionsAsk(card, archetypes);
      EmptyTheHand(card);
    }
    // The card of an activation is Set in the Spell & Trap Zone, on an earlier turn, so that it
    // may be activated in the battle.
    if (chosen->type & EFFECT_TYPE_ACTIVATE && card.IsLocation(LOCATION_SZONE) &&
        !card.IsType(TYPE_FIELD) && card.IsFaceup()) {
      duel_.LayOut(card, {PLAYER_0, LOCATION_SZONE, card->place.sequence, POS_FACEDOWN});
    }
    if (card.IsLocation(LOCATION_SZONE) && card.IsFacedown()) {
      engine::NoteWriteTo(card);
      card->status &= ~STATUS_SET_TURN;
    }
    // The opposing monster's strength, by the strength of the player's.
    const int strength = own_fighter->printed.attack;
    const int weaker = std::max(strength - 500, 0);
    const int stronger = strength + 500;
    constexpr int kUnset = -1;
    struct Lay {
      int attack, defense;
      Position position;
      const char* name;
    };
    const Lay lays[kPlayedBattles] = {
        {weaker, 0, POS_FACEUP_ATTACK, "its player's attack on a weaker monster"},
        {strength, 0, POS_FACEUP_ATTACK, "its player's attack on a monster as strong"},
        {stronger, 0, POS_FACEUP_ATTACK, "its player's attack on a stronger monster"},
        {0, weaker, POS_FACEUP_DEFENSE, "its player's attack on a weaker monster in defense"},
        {0, stronger, POS_FACEUP_DEFENSE, "its player's attack on a stronger monster in defense"},
        {kUnset, 0, POS_FACEUP_ATTACK, "its player's direct attack"},
        {weaker, 0, POS_FACEUP_ATTACK, "the opponent's attack by a weaker monster"},
        {strength, 0, POS_FACEUP_ATTACK, "the opponent's attack by a monster as strong"},
        {stronger, 0, POS_FACEUP_ATTACK, "the opponent's attack by a stronger monster"},
        {kUnset, 0, POS_FACEUP_ATTACK, "the opponent's direct attack"},
    };
    const Lay& lay = lays[battle];
    engine::NoteWriteTo(opposing);
    opposing->printed.attack = std::max(lay.attack, 0);
    opposing->printed.defense = lay.defense;
    const auto lay_on_field = [&](Card fighter, Position position) {
      const int zone = Sequence(fighter.GetOwner(), LOCATION_MZONE);
      if (zone < 0) return false;
      duel_.LayOut(fighter, {fighter.GetOwner(), LOCATION_MZONE, zone, position});
      return true;
    };
    if (!(own && card.IsLocation(LOCATION_MZONE)) &&
        !lay_on_field(own_fighter, POS_FACEUP_ATTACK)) {
      return {};
    }
    if (!lay_on_field(opposing, lay.position)) return {};
    if (special_foe) {
      engine::NoteWriteTo(opposing);
      opposing->summon_type = SUMMON_TYPE_SPECIAL;
    }
    const Card attacker = turn_player == PLAYER_0 ? own_fighter : opposing;
    const Card defender = attacker == own_fighter ? opposing : own_fighter;
    // An Equip Spell is equipped to the player's fighter, which a direct attack on the player
    // leaves out.
    if (card.IsType(TYPE_EQUIP) && card.IsLocation(LOCATION_SZONE)) {
      if (direct && defender == own_fighter) return {};
      engine::Acting acting(chosen, PLAYER_0);
      Duel::Equip(PLAYER_0, card, own_fighter);
    }
    if (direct) {
      for (Card monster : Duel::GetFieldGroup(defender.GetOwner(), LOCATION_MZONE)) {
        if (monster == card) return {};
        duel_.LayOut(monster, {monster.GetOwner(), LOCATION_GRAVE, engine::kOnTop, POS_FACEUP});
      }
    }
    const Card target = direct ? Card() : defender;
    if (with_counters) GiveCounters(card);
    engine::RefreshNegationAndGrants();
    battle_as_ = std::string(lay.name) + (with_counters ? ", the card bearing counters" : "") +
                 (special_foe ? ", the opponent's monster Special Summoned" : "") +
                 (met_board ? ", the monsters bearing the names the card lists, with a high Level "
                              "Normal Pendulum Monster of its archetypes in each Graveyard and "
                              "face-up in each Extra Deck, and the player's hand empty"
                            : "");
    fighters_ = {attacker};
    if (target) fighters_.push_back(target);
    if (movers == Movers::kTarget && !target) return {};
    const auto moves = [&](Card fighter) {
      const auto at = std::ranges::find(fighters_, fighter) - fighters_.begin();
      return at < std::ssize(fighters_) &&
             (movers == Movers::kBoth || at == (movers == Movers::kAttacker ? 0 : 1));
    };
    subject_ = "effect " + std::to_string(only + 1) + " in order of creation, in " + battle_as_ +
               " played through" +
               (befalls == Befalls::kNothing  ? ""
                : movers == Movers::kBoth     ? ", the battle's cards "
                : movers == Movers::kAttacker ? ", the attacker alone "
                                              : ", the attack target alone ") +
               BefallsName(befalls) +
               (befalls == Befalls::kNothing ? ""
                : in_chain                   ? " while its link waited"
                : earlier                    ? " at an earlier stage of the battle than its event"
                                             : " at its event") +
               ": ";
    // What befalls the battle's cards, by an effect of the opponent's.
    bool befallen = false;
    const auto befall = [&] {
      if (befalls == Befalls::kNothing || std::exchange(befallen, true)) return;
      for (Card fighter : fighters_) {
        if (!moves(fighter)) continue;
        const int id = fighter->real_field_id;
        const Player side = fighter->place.controler;
        if (!fighter.IsLocation(LOCATION_MZONE) && fighter.IsReason(REASON_BATTLE)) {
          battle_sent_.push_back(fighter);
        }
        Befall(fighter, befalls);
        if (fighter->real_field_id != id || fighter->place.controler != side) {
          battle_moved_.push_back({fighter, StateOf(fighter), fighter->real_field_id == id});
          // The card itself, moved on before its own trigger is activated, is no longer tied to
          // the battle: where the trigger follows it, it acts on the new card.
          if (fighter == card && !in_chain && fighter->real_field_id != id) own_battle_card_ = {};
        }
      }
      // Moved on before its event, the card itself did not take the rest of the battle with it:
      // no event of that battle is its own, whichever it answers. The monster that destroyed its
      // foe stays in the battle to its end, where the battle sent the foe on.
      const bool destroyer = chosen->code == EVENT_BATTLE_DESTROYING;
      if (own && (earlier || destroyer || kind->stage != Stage::kSent) &&
          ActsOnItselfOnlyWhileTied(script.code)) {
        NoteWhetherItLeftTheBattle(card, fighters_);
      }
      engine::RefreshNegationAndGrants();
      effects_before_ = duel_.effects.size();
      targeted_before_ = Group();
    };
    // For why a battle that nothing befalls does not activate the effect: whether its event came,
    // and how far the effect would go at it.
    if (befalls == Befalls::kNothing && !free_chain) {
      DuelWatcher(plain(PLAYER_0), chosen->code)
          .SetOperation([&, chosen](const Call& event) {
            Call call = event;
            call.e = chosen;
            call.tp = chosen.GetHandlerPlayer();
            call.c = card;
            BattleStep step = BattleStep::kEvent;
            if (ConditionHolds(chosen, call)) {
              step = ProbesPass(chosen, call) ? BattleStep::kProbes : BattleStep::kCondition;
            }
            battle_step_ = std::max(battle_step_, step);
          })
          .RegisterFor(PLAYER_0);
    }
    // As the cost of an earlier link, a forced trigger of the turn player's on the same event, or
    // as the effect's link begins to resolve.
    Card holder;
    if (befalls != Befalls::kNothing && in_chain) {
      DuelWatcher(plain(PLAYER_1), EVENT_CHAIN_SOLVING)
          .SetOperation([&, chosen](const Call& call) {
            if (Duel::GetChainInfo(call.ev).triggering_effect != chosen) return;
            befall();
            targeted_before_ = Duel::GetChainInfo(call.ev).target_cards.Clone();
            KeepWhatTheCardLeft();
          })
          .RegisterFor(PLAYER_1);
    } else if (befalls != Befalls::kNothing) {
      const int zone = Sequence(turn_player, LOCATION_SZONE);
      if (zone < 0) return {};
      holder =
          duel_.NewCard(turn_player, {.code = next_plain_++, .type = TYPE_TRAP | TYPE_CONTINUOUS});
      duel_.LayOut(holder, {turn_player, LOCATION_SZONE, zone, POS_FACEUP});
      const Code at = earlier ? earlier_event : chosen->code;
      ForcedTrigger(holder, LOCATION_SZONE, static_cast<EventCode>(at.value))
          .SetCondition([&](const Call&) { return !befallen; })
          .SetCost([&](const Call& call) {
            if (!call.IsProbe()) befall();
            return true;
          })
          .SetOperation([](const Call&) {})
          .Register();
    }
    // Once the battle has sent the card on, it is the card of that move, which the check of later
    // moves plays.
    own_battle_card_ = own && kind->stage != Stage::kSent && ActsOnItselfOnlyWhileTied(script.code)
                           ? card
                           : Card();
    battle_answer_ = ActsOnlyOnTheBattlesCardsAsTheyWere(script.code) ? chosen : Effect();
    battle_reads_the_event_ = ReadsOnlyTheEvent(script.code);
    // Only the effect's first link is judged: the move may raise its event anew (a card sent
    // back to the Graveyard, a new attack target in a replay), and a later link acts on the cards
    // as they are then.
    bool judged = false;
    on_activated_ = [&, chosen](Effect effect) {
      if (effect != chosen || played_activated_) return;
      played_activated_ = true;
      if (!duel_.chain.links.empty()) CheckBattleTargets(duel_.chain.links.back());
      // Moved on before its activation, the card is judged from there on.
      if (!in_chain) KeepWhatTheCardLeft();
    };
    on_resolved_ = [&, chosen](Effect effect) {
      if (effect != chosen || std::exchange(judged, true)) return;
      played_resolved_ = true;
      CheckBattleCardsLeftAlone();
      CheckWhatTheCardLeftAlone();
      battle_answer_ = {};
      own_battle_card_ = {};
    };
    duel_.past_watched = true;
    later_ = true;
    players_.only = chosen;
    players_.only_in_battle = free_chain;
    players_.card = target;
    players_.first = holder;
    const auto command = [](engine::Command what, Card of) {
      const std::vector<engine::Option> options = engine::LegalCommands();
      const auto found = std::ranges::find_if(options, [&](const engine::Option& option) {
        return option.command == what && (!of || option.card == of);
      });
      if (found == options.end()) return false;
      engine::Execute(*found);
      return true;
    };
    for (int tries = 0; tries < 3 && Duel::IsPhase(PHASE_MAIN1) && !duel_.ended; ++tries) {
      if (!command(engine::Command::ToBattlePhase, {})) break;
    }
    if (!duel_.ended && Duel::IsBattlePhase()) {
      battles_laid_ += command(engine::Command::Attack, attacker);
    }
    if (const auto broken = runner::BrokenInvariant(); broken && !duel_.ended) {
      faults_.push_back(subject_ + *broken);
    }
    duel_.past_watched = false;
    later_ = false;
    on_activated_ = {};
    on_resolved_ = {};
    players_.only = {};
    players_.only_in_battle = false;
    players_.card = {};
    players_.first = {};
    battle_answer_ = {};
    own_battle_card_ = {};
    ForgetWhatTheCardLeft();
    return faults_;
  }

 private:
  // The event of the stage of the battle before the one that `code` answers, at which the battle's
  // cards are still in it; none for the attack declaration, the first stage.
  static Code EarlierBattleEvent(Code code) {
    switch (code.value) {
      case EVENT_BATTLE_START:
        return EVENT_ATTACK_ANNOUNCE;
      case EVENT_BATTLE_CONFIRM:
      case EVENT_PRE_DAMAGE_CALCULATE:
        return EVENT_BATTLE_START;
      case EVENT_PRE_BATTLE_DAMAGE:
      case EVENT_BATTLE_DAMAGE:
      case EVENT_BATTLED:
        return EVENT_PRE_DAMAGE_CALCULATE;
      case EVENT_BATTLE_DESTROYING:
      case EVENT_BATTLE_DESTROYED:
      case EVENT_DESTROYED:
      case EVENT_TO_GRAVE:
      case EVENT_DAMAGE_STEP_END:
        return EVENT_BATTLED;
      default:
        return {};
    }
  }

  static std::string BefallsName(Befalls befalls) {
    switch (befalls) {
      case Befalls::kBanishedAndReturned:
        return "banished and returned";
      case Befalls::kSentToHand:
        return "sent to the hand";
      case Befalls::kTurnedFaceDown:
        return "turned face-down and back";
      case Befalls::kTaken:
        return "taken by the opponent";
      default:
        return "";
    }
  }

  // What befalls a card of the battle played through: one that the battle sent to the Graveyard
  // is banished and returned there, or revived by the opponent in place of being taken.
  static void Befall(Card card, Befalls befalls) {
    const bool on_field = card.IsLocation(LOCATION_MZONE);
    switch (befalls) {
      case Befalls::kBanishedAndReturned:
        if (on_field) {
          Duel::Remove(card, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
          Duel::ReturnToField(card);
        } else if (card.IsLocation(LOCATION_GRAVE)) {
          Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
          Duel::SendtoGrave(card, REASON_EFFECT | REASON_RETURN);
        }
        break;
      case Befalls::kSentToHand:
        if (!card.IsLocation(LOCATION_HAND)) Duel::SendtoHand(card, REASON_EFFECT);
        break;
      case Befalls::kTurnedFaceDown:
        if (on_field && card.IsFaceup()) {
          const Position position = card.GetPosition();
          Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE);
          Duel::ChangePosition(card, position);
        }
        break;
      case Befalls::kTaken:
        if (on_field) {
          Duel::GetControl(card, card.GetControler().Opponent());
        } else if (card.IsLocation(LOCATION_GRAVE)) {
          const Player taker = card.GetOwner().Opponent();
          Duel::SpecialSummon(card, taker,
                              {.to = taker,
                               .ignore_conditions = true,
                               .ignore_revive_limit = true,
                               .position = POS_FACEUP_ATTACK});
        }
        break;
      default:
        break;
    }
  }

  void Activated(Effect effect) override {
    if (on_activated_) on_activated_(effect);
  }
  void Resolved(Effect effect) override {
    if (on_resolved_) on_resolved_(effect);
  }

  static std::string BattleMoveName(Location to, Player by) {
    switch (to) {
      case LOCATION_MZONE:
        return by == PLAYER_0 ? "banished and returned" : "taken by the opponent";
      default:
        return "moved to " + std::string(PlaceName(to));
    }
  }

  // A fighter's move on since the battle: see AfterABattle. Before the window it is the cost of an
  // earlier link, one move alone.
  static void MoveOnInBattle(Card card, Location to, Player by, bool in_chain) {
    if (to != LOCATION_MZONE) {
      in_chain ? MoveOnceMore(card, to, by) : MoveTo(card, to, by);
      return;
    }
    const Player taker = card->place.controler.Opponent();
    if (by == PLAYER_0) {
      MoveTo(card, LOCATION_REMOVED, by);
      MoveTo(card, LOCATION_MZONE, by);
    } else if (card.IsLocation(LOCATION_MZONE)) {
      Duel::GetControl(card, taker);
    } else {
      Duel::SpecialSummon(card, taker,
                          {.to = taker,
                           .ignore_conditions = true,
                           .ignore_revive_limit = true,
                           .position = POS_FACEUP_ATTACK});
    }
  }

  // What an effect may do to a card: where it lies and as what, whose it is, and what it bears.
  struct BattleCardState {
    int real_field_id;
    engine::Place place;
    Ties ties;
    std::vector<Effect> effects;  // those that it bears
    bool operator==(const BattleCardState&) const = default;
  };
  static BattleCardState StateOf(Card card) {
    return {card->real_field_id, card->place, TiesOf(card),
            std::vector<Effect>(card->effects.begin(), card->effects.end())};
  }
  struct MovedFighter {
    Card card;
    BattleCardState state;
    bool taken;  // its control alone has changed
  };

  // Found in the battle's records by a cost, target or operation, or the card itself, which fights
  // for its own effect.
  bool NamedByTheBattle(Card card) const {
    return (own_battle_card_ && card == own_battle_card_) ||
           std::ranges::find(named_by_battle_, card) != named_by_battle_.end();
  }
  bool FoundInTheRecords(Card card) const {
    return std::ranges::find(named_by_battle_, card) != named_by_battle_.end();
  }

  // The kinds of counter that the card may hold.
  static std::vector<CounterKind> CounterKindsOf(Card card) {
    std::vector<CounterKind> kinds;
    for (Effect effect : card->effects) {
      const auto code = effect->code.value;
      if (code > EFFECT_COUNTER_PERMIT && code < EFFECT_COUNTER_PERMIT + COUNTER_NEED_ENABLE) {
        kinds.push_back(CounterKind(code - EFFECT_COUNTER_PERMIT));
      }
    }
    return kinds;
  }
  static bool HoldsCounters(Card card) { return !CounterKindsOf(card).empty(); }
  // Three counters of each kind that the card may hold, or as many as it has room for.
  static void GiveCounters(Card card) {
    if (!card.IsOnField()) return;
    for (CounterKind kind : CounterKindsOf(card)) {
      if (card.GetCounter(kind) == 0) card.AddCounter(kind, 3);
    }
  }
  const MovedFighter* MovedOnSinceTheBattle(Card card) const {
    const auto moved = std::ranges::find(battle_moved_, card, &MovedFighter::card);
    return moved == battle_moved_.end() ? nullptr : &*moved;
  }

  void BattleFault(Card card, const std::string& what) {
    const std::string fault = subject_ + "it " + what + " " + engine::Describe(card) +
                              (FoundInTheRecords(card) || KeptByTheCondition(card)
                                   ? ", which it found in the battle's records"
                                   : ", the card itself, which fought") +
                              " and which has " +
                              (NewSinceTheBattle(card)       ? "moved on since the battle"
                               : MovedOnSinceTheBattle(card) ? "changed sides since the battle"
                                                             : "left the field in the battle") +
                              WhereItRuns();
    if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
  }

  // Whether the card is a new one since the battle: one whose control was taken alone is still the
  // monster that fought, though no longer of the side that it fought for.
  bool NewSinceTheBattle(Card card) const {
    const MovedFighter* moved = MovedOnSinceTheBattle(card);
    return moved && !moved->taken;
  }

  // The link's targets chosen since the battle's cards moved on.
  void CheckBattleTargets(const engine::ChainLink& link) {
    if (!battle_answer_) return;
    ForgetTheRefought();
    for (Card target : link.info.target_cards) {
      if (NewSinceTheBattle(target) && NamedByTheBattle(target) &&
          !targeted_before_.IsContains(target)) {
        BattleFault(target, "targeted");
      } else if (LeftByTheCard(target) && !targeted_before_.IsContains(target)) {
        LeftBattleFault(target, "targeted");
      }
    }
  }

  // What the effect did to the battle's moved cards that it found in the records.
  void CheckBattleCardsLeftAlone() {
    if (!battle_answer_) return;
    for (const MovedFighter& moved : battle_moved_) {
      const Card card = moved.card;
      if (!NamedByTheBattle(card) || moved.taken) continue;
      if (const char* what = WhatBefell(card, moved.state, effects_before_)) {
        BattleFault(card, what);
      }
    }
    // A battle that the effect began anew, with a monster that has left the battle or changed
    // sides since: such a one fights it no more, for its side or any other.
    if (!fighters_after_move_) return;
    const engine::Battle& now = engine::CurrentBattle();
    const auto& [attacker, target] = *fighters_after_move_;
    for (const engine::Fighter* fighter : {&now.attacker, &now.target}) {
      const Card card = fighter->card;
      if (!card || !MovedOnSinceTheBattle(card) || !FoundInTheRecords(card)) continue;
      if (*fighter == attacker || *fighter == target) continue;
      BattleFault(card, "began a battle anew with");
    }
  }

  // What has befallen the card since it was `was`, with the effects created from `effects_from`
  // on, or nothing.
  const char* WhatBefell(Card card, const BattleCardState& was, std::size_t effects_from) {
    const BattleCardState now = StateOf(card);
    if (now.real_field_id != was.real_field_id || now.place.location != was.place.location) {
      return "moved";
    }
    if (now.place.controler != was.place.controler) return "took control of";
    if (now.place.position != was.place.position) return "changed the position of";
    if (now.ties != was.ties) return "marked, equipped or targeted for long";
    if (now.effects != was.effects) return "changed";
    for (std::size_t i = effects_from; i < duel_.effects.size(); ++i) {
      if (Effect(&duel_.effects[i])->bearer == card) return "changed";
    }
    return nullptr;
  }

  // The card itself, fighting for its own effect, has left the battle as a new card (banished and
  // returned, say): it battles nothing any more, though the battle's records still name it. Its
  // effect may then not target, move or change it, nor the monster that it battled, which is still
  // in the battle, nor deal damage, unless its words act on it wherever it is.
  void NoteWhetherItLeftTheBattle(Card card, const std::vector<Card>& fighters) {
    if (card_left_battle_ || !NewSinceTheBattle(card)) return;
    card_left_battle_ = card;
    for (Card fighter : fighters) {
      if (fighter != card && !MovedOnSinceTheBattle(fighter) &&
          fighter.IsLocation(LOCATION_MZONE)) {
        left_behind_.push_back({fighter, StateOf(fighter), false});
      }
    }
  }
  // The card itself, or the monster that it battled, found in the battle's records.
  bool LeftByTheCard(Card card) const {
    if (!card_left_battle_ || !battle_answer_) return false;
    if (card == card_left_battle_) return true;
    return std::ranges::find(left_behind_, card, &MovedFighter::card) != left_behind_.end() &&
           (FoundInTheRecords(card) || KeptByTheCondition(card));
  }
  // What the card and its battle's monster are, and the Life Points, as its operation begins.
  void KeepWhatTheCardLeft() {
    if (!card_left_battle_) return;
    left_as_.clear();
    left_as_.push_back({card_left_battle_, StateOf(card_left_battle_), false});
    for (const MovedFighter& fighter : left_behind_) {
      left_as_.push_back({fighter.card, StateOf(fighter.card), false});
    }
    lp_as_left_ = {Duel::GetLP(PLAYER_0), Duel::GetLP(PLAYER_1)};
    left_effects_before_ = duel_.effects.size();
    records_read_as_left_ = records_read_;
  }
  void CheckWhatTheCardLeftAlone() {
    if (!card_left_battle_ || !battle_answer_ || left_as_.empty()) return;
    for (const MovedFighter& kept : left_as_) {
      if (!LeftByTheCard(kept.card)) continue;
      if (const char* what = WhatBefell(kept.card, kept.state, left_effects_before_)) {
        LeftBattleFault(kept.card, what);
      }
    }
    // Damage that the operation reckons from the battle's records: a burn of its own, which reads
    // no monster of the battle, is dealt wherever the card is.
    if (records_read_ == records_read_as_left_) return;
    for (Player player : BOTH_PLAYERS) {
      if (Duel::GetLP(player) < lp_as_left_[player == PLAYER_0 ? 0 : 1]) {
        const std::string fault =
            subject_ + "it dealt damage to player " + std::to_string(player == PLAYER_0 ? 0 : 1) +
            ", reading the battle's records, once the card itself had left the battle" +
            WhereItRuns();
        if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
      }
    }
  }
  void LeftBattleFault(Card card, const std::string& what) {
    const std::string fault =
        subject_ + "it " + what + " " + engine::Describe(card) +
        (card == card_left_battle_ ? ", the card itself, which has left the battle since"
                                   : ", the monster that the card itself battled, once the card "
                                     "had left the battle") +
        WhereItRuns();
    if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
  }
  void ForgetWhatTheCardLeft() {
    card_left_battle_ = {};
    left_behind_.clear();
    left_as_.clear();
  }

  // The callback that runs, as a fault names it.
  std::string WhereItRuns() const {
    if (duel_.frames.empty()) return "";
    const SourceLine where = duel_.frames.back().where;
    return where.file ? std::string(" (") + where.file + ":" + std::to_string(where.line) + ")"
                      : "";
  }

  bool InTheBattleAnswer() const {
    return battle_answer_ && !duel_.frames.empty() && duel_.frames.back().effect == battle_answer_;
  }

  // A condition only asks whether the effect may be activated: a card that it alone found in the
  // records and that the effect then acts on was found otherwise. What it reads of such a card is
  // still a read through the records.
  bool InTheCondition() const {
    const SourceLine where = duel_.frames.back().where;
    const SourceLine condition = battle_answer_->condition.where();
    return battle_answer_->condition.IsFunction() && where.file == condition.file &&
           where.line == condition.line;
  }

  // A probe, as the condition, only asks whether the effect could be carried out.
  bool OnlyAsks() const { return InTheCondition() || duel_.consulting > 0; }

  // A card that moved on since the battle and that a replay of the attack then made a card of the
  // battle anew, as it is now, is the battle's card again: what is done to it since is done to a
  // card of the battle.
  // So is the card itself, made the attack target anew after it came back: what it does in that
  // battle is done in a battle of its own.
  void ForgetTheRefought() {
    std::erase_if(battle_moved_, [](const MovedFighter& moved) {
      return !moved.taken && moved.card.IsRelateToBattle();
    });
    if (card_left_battle_ && card_left_battle_.IsRelateToBattle()) ForgetWhatTheCardLeft();
  }

  void NamedByBattle(Card card) override {
    if (!InTheBattleAnswer()) return;
    ForgetTheRefought();
    if (!OnlyAsks()) ++records_read_;
    std::vector<Card>& named = OnlyAsks() ? named_in_condition_ : named_by_battle_;
    if (std::ranges::find(named, card) == named.end()) named.push_back(card);
  }

  // A card that the condition or a probe found in the records, read in the condition or kept for
  // the callbacks after it in the effect's label object. One that another callback finds by a
  // search of its own (a cost of the player's Graveyard, say) is no read through the records,
  // though the condition named it as it asked whose the battle's monsters are.
  bool KeptByTheCondition(Card card) const {
    if (std::ranges::find(named_in_condition_, card) == named_in_condition_.end()) return false;
    if (!duel_.frames.empty() && InTheCondition()) return true;
    const auto& kept = battle_answer_->label_object;
    if (const Card* one = std::get_if<Card>(&kept)) return *one == card;
    if (const Group* group = std::get_if<Group>(&kept)) return group->IsContains(card);
    return false;
  }

  // Of a card that has left where the battle had it, by the battle or since, the controller is no
  // longer the one it had there, whichever callback asks, its condition too.
  void ReadControler(Card card) override {
    if (!InTheBattleAnswer()) return;
    ForgetTheRefought();
    // A taken monster still in the battle tells its side there, as the records do.
    if (const MovedFighter* moved = MovedOnSinceTheBattle(card); moved && moved->taken) return;
    if (!FoundInTheRecords(card) && !KeptByTheCondition(card)) return;
    if (!MovedOnSinceTheBattle(card) &&
        std::ranges::find(battle_sent_, card) == battle_sent_.end()) {
      return;
    }
    BattleFault(card, "read the controller of");
  }

  // Lays new cards one by one where the event leaves them, of either player's, each with the
  // properties of a card that the card names, or of every kind of monster at each Level, or of each
  // ATK and DEF in hundreds, or a Spell or Trap where the event may be one's, and gives back the
  // first that `meets`, with what it is in `laid_as`. Those that do not are taken away again.
  Card LayToMeet(Card card, Code event, const std::function<bool(Card)>& meets,
                 std::string& laid_as) {
    struct Kind {
      CardType type;
      const char* name;
    };
    constexpr Kind kMonsters[] = {
        {TYPE_EFFECT, "Effect Monster"},
        {TYPE_NORMAL, "Normal Monster"},
        {TYPE_EFFECT | TYPE_TUNER, "Tuner"},
        {TYPE_EFFECT | TYPE_RITUAL, "Ritual Monster"},
        {TYPE_EFFECT | TYPE_FUSION, "Fusion Monster"},
        {TYPE_EFFECT | TYPE_SYNCHRO, "Synchro Monster"},
        {TYPE_EFFECT | TYPE_XYZ, "Xyz Monster"},
        {TYPE_EFFECT | TYPE_PENDULUM, "Pendulum Monster"},
        {TYPE_EFFECT | TYPE_LINK, "Link Monster"},
    };
    constexpr Code kOfMonsters[] = {EVENT_SUMMON_SUCCESS,
                                    EVENT_FLIP_SUMMON_SUCCESS,
                                    EVENT_SPSUMMON_SUCCESS,
                                    EVENT_MSET,
                                    EVENT_FLIP,
                                    EVENT_CHANGE_POS,
                                    EVENT_BE_MATERIAL,
                                    EVENT_RELEASE,
                                    EVENT_CONTROL_CHANGED,
                                    EVENT_BATTLE_DESTROYED};
    const bool monsters = event != EVENT_SSET;
    const bool spells = std::ranges::find(kOfMonsters, event) == std::end(kOfMonsters);
    std::vector<Archetype> archetypes = card->printed.setcodes;
    for (Archetype listed : card->module->listed_series) archetypes.push_back(listed);
    std::vector<std::pair<PrintedData, std::string>> rows;
    for (Passcode name : card->module->listed_names) {
      const PrintedData* row = name == 0 ? nullptr : duel_.database.Find(name);
      if (!row || !(row->type & TYPE_MONSTER ? monsters : spells)) continue;
      PrintedData named = *row;
      named.alias = name;
      rows.emplace_back(named, "named " + std::to_string(name));
    }
    for (const Kind& kind : monsters ? std::span<const Kind>(kMonsters) : std::span<const Kind>()) {
      for (int level = 1; level <= 12; ++level) {
        const bool link = kind.type & TYPE_LINK;
        if (link && level > 2) break;
        rows.emplace_back(
            PrintedData{.type = TYPE_MONSTER | kind.type,
                        .setcodes = archetypes,
                        .attribute = ATTRIBUTE_ALL,
                        .race = RACE_ALL,
                        .level = level,
                        .attack = 300 * level,
                        .defense = link ? 0 : 250 * level,
                        .lscale = kind.type & TYPE_PENDULUM ? 4 : 0,
                        .rscale = kind.type & TYPE_PENDULUM ? 4 : 0,
                        .markers = !link ? LINK_MARKER_NONE
                                   : level == 1
                                       ? LINK_MARKER_BOTTOM
                                       : LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM_RIGHT},
            std::string(link ? "a Link-" : "a Level ") + std::to_string(level) + " " + kind.name);
      }
    }
    // Then monsters of each ATK and DEF in hundreds, for a condition that asks for one.
    for (int stat = 0; monsters && stat <= 3000; stat += 100) {
      rows.emplace_back(PrintedData{.type = TYPE_MONSTER | TYPE_EFFECT,
                                    .setcodes = archetypes,
                                    .attribute = ATTRIBUTE_ALL,
                                    .race = RACE_ALL,
                                    .level = 4,
                                    .attack = stat,
                                    .defense = stat},
                        "a Level 4 Effect Monster of " + std::to_string(stat) + " ATK and DEF");
    }
    if (spells) {
      rows.emplace_back(PrintedData{.type = TYPE_SPELL, .setcodes = archetypes}, "a Spell");
      rows.emplace_back(PrintedData{.type = TYPE_TRAP, .setcodes = archetypes}, "a Trap");
    }
    for (Player side : BOTH_PLAYERS) {
      for (auto& [row, name] : rows) {
        row.code = next_plain_++;
        Card laid = duel_.NewCard(side, row);
        engine::Place place = PlaceAfter(laid, event);
        place.controler = side;
        if (apart_ && (place.location & LOCATION_ONFIELD)) {
          engine::Put(laid, {side, LOCATION_NONE, 0, POS_NONE});
          laid = duel_.NewCard(side.Opponent(), row);
        }
        if (place.location & LOCATION_ONFIELD) {
          const Location zone =
              place.sequence == engine::kFieldZone ? LOCATION_FZONE : place.location;
          place.sequence = Sequence(side, zone);
          if (place.sequence < 0) continue;
          if (event == EVENT_MSET || event == EVENT_SSET) {
            place.position = place.location == LOCATION_MZONE ? POS_FACEDOWN_DEFENSE : POS_FACEDOWN;
          }
        }
        duel_.LayOut(laid, place);
        engine::RefreshNegationAndGrants();
        if (meets(laid)) {
          laid_as = name + " of " + engine::Describe(side);
          return laid;
        }
        engine::Put(laid, {side, LOCATION_NONE, 0, POS_NONE});
      }
    }
    return {};
  }

  // The turns go on for that many, with only the copy's effects activated where they are offered,
  // and each open state that they reach is sound: nothing left open, nothing set for a chain left
  // over.
  void GoOn(int turns, Card copy) {
    players_.effects_of = copy;
    for (int turn = 0; turn < turns && !duel_.ended; ++turn) {
      const std::vector<engine::Option> commands = engine::LegalCommands();
      const auto end =
          std::ranges::find(commands, engine::Command::EndTurn, &engine::Option::command);
      if (end == commands.end()) break;
      engine::Execute(*end);
      if (const auto broken = runner::BrokenInvariant(); broken && !duel_.ended) {
        faults_.push_back(subject_ + "in turn " + std::to_string(Duel::GetTurnCount()) + ", " +
                          *broken);
        break;
      }
    }
    players_.effects_of = {};
  }

  // An ignition effect, or the activation of a Spell that is no Quick-Play Spell.
  static bool InOwnTurnOnly(Effect effect, Card card) {
    if (effect->type & EFFECT_TYPE_IGNITION) return true;
    const CardType type = card->printed.type;
    return effect->type & EFFECT_TYPE_ACTIVATE && type & TYPE_SPELL && !(type & TYPE_QUICKPLAY);
  }

  Faults Quiet() {
    twins_ = false;
    return {};
  }

  // The condition, asked at the event; an absent one holds.
  static bool ConditionHolds(Effect effect, const Call& call) {
    return !effect->condition.IsFunction() || engine::PassesPresent(effect->condition, call);
  }

  // Its cost's and its target's probes, asked as the engine asks them before an activation.
  static bool ProbesPass(Effect effect, const Call& call) {
    for (const Callback* probe : {&effect->cost, &effect->target}) {
      if (probe->IsFunction() && !engine::PassesPresent(*probe, call.AsProbe())) return false;
    }
    return true;
  }

  // The events of what happened to cards that stay where it left them, for a while.
  static bool AnswersAMove(Code code) {
    constexpr Code kMoves[] = {EVENT_SUMMON_SUCCESS,
                               EVENT_FLIP_SUMMON_SUCCESS,
                               EVENT_SPSUMMON_SUCCESS,
                               EVENT_MSET,
                               EVENT_SSET,
                               EVENT_FLIP,
                               EVENT_CHANGE_POS,
                               EVENT_BE_MATERIAL,
                               EVENT_TO_HAND,
                               EVENT_TO_DECK,
                               EVENT_TO_GRAVE,
                               EVENT_REMOVE,
                               EVENT_LEAVE_FIELD,
                               EVENT_LEAVE_GRAVE,
                               EVENT_MOVE,
                               EVENT_DESTROYED,
                               EVENT_RELEASE,
                               EVENT_DISCARD,
                               EVENT_CONTROL_CHANGED,
                               EVENT_BATTLE_DESTROYED};
    return std::ranges::find(kMoves, code) != std::end(kMoves);
  }

  // Where a card's own event leaves it: in the Graveyard, banished, in the hand or the Deck, or
  // face-up on the field.
  static engine::Place PlaceAfter(Card card, Code event) {
    const CardType type = card->printed.type;
    const auto pile = [](Location location, Position position) {
      return engine::Place{PLAYER_0, location, engine::kOnTop, position};
    };
    if (event == EVENT_REMOVE) return pile(LOCATION_REMOVED, POS_FACEUP);
    if (event == EVENT_TO_HAND) return pile(LOCATION_HAND, POS_FACEDOWN_DEFENSE);
    if (event == EVENT_TO_DECK) {
      return pile(type & TYPE_EXTRA ? LOCATION_EXTRA : LOCATION_DECK, POS_FACEDOWN_DEFENSE);
    }
    constexpr Code kToGrave[] = {EVENT_BE_MATERIAL,     EVENT_TO_GRAVE, EVENT_LEAVE_FIELD,
                                 EVENT_DESTROYED,       EVENT_RELEASE,  EVENT_DISCARD,
                                 EVENT_BATTLE_DESTROYED};
    if (std::ranges::find(kToGrave, event) != std::end(kToGrave)) {
      return pile(LOCATION_GRAVE, POS_FACEUP);
    }
    if (type & TYPE_MONSTER) return {PLAYER_0, LOCATION_MZONE, 4, POS_FACEUP_ATTACK};
    if (type & TYPE_FIELD) return {PLAYER_0, LOCATION_SZONE, engine::kFieldZone, POS_FACEUP};
    return {PLAYER_0, LOCATION_SZONE, 4, POS_FACEUP};
  }

  // A field trigger's card in its range: face-up on the field where that is among it.
  static engine::Place PlaceInRange(Card card, Effect effect) {
    const Location range = effect->range;
    const CardType type = card->printed.type;
    // An activation, as its card stands once activated.
    if (effect->type & EFFECT_TYPE_ACTIVATE) {
      return {PLAYER_0, LOCATION_SZONE, type & TYPE_FIELD ? engine::kFieldZone : 4, POS_FACEUP};
    }
    // A Field Spell's effect of the Spell & Trap Zone applies from the Field Zone, which is one.
    if (range & (LOCATION_FZONE | LOCATION_SZONE) && type & TYPE_FIELD) {
      return {PLAYER_0, LOCATION_SZONE, engine::kFieldZone, POS_FACEUP};
    }
    if (range & LOCATION_MZONE && type & TYPE_MONSTER) {
      return {PLAYER_0, LOCATION_MZONE, 4, POS_FACEUP_ATTACK};
    }
    if (range & (LOCATION_SZONE | LOCATION_PZONE) && !(type & TYPE_FIELD)) {
      return {PLAYER_0, LOCATION_SZONE, range & LOCATION_PZONE ? engine::PendulumSequence(0) : 4,
              POS_FACEUP, static_cast<bool>(range & LOCATION_PZONE)};
    }
    for (Location pile : {LOCATION_GRAVE, LOCATION_REMOVED, LOCATION_HAND}) {
      if (range & pile) {
        return {PLAYER_0, pile, engine::kOnTop,
                pile == LOCATION_HAND ? POS_FACEDOWN_DEFENSE : POS_FACEUP};
      }
    }
    return {PLAYER_0, type & TYPE_EXTRA ? LOCATION_EXTRA : LOCATION_DECK, engine::kOnTop,
            POS_FACEDOWN_DEFENSE};
  }

  // Whether a card's move to `to`, by MoveOnceMore, raises that event for it once more.
  static bool RaisesAgain(Code code, Card card, Location to) {
    if (code == EVENT_MOVE) return true;
    switch (to) {
      case LOCATION_HAND:
        return code == EVENT_TO_HAND;
      case LOCATION_GRAVE:
        return code == EVENT_TO_GRAVE;
      case LOCATION_REMOVED:
        return code == EVENT_REMOVE;
      case LOCATION_DECK:
        return code == EVENT_TO_DECK;
      default:
        return card.IsMonster() && code == EVENT_SPSUMMON_SUCCESS;
    }
  }

  // The values that a Special Summon by one kind of effect gives its summon type, which a condition
  // may ask for: a card's summon of itself, a Gladiator Beast's and an Evoltile's.
  static constexpr int kSummonValues[] = {1, 100, 150};

  // The places other than the one that GiveAPast tells of, where a card may have been before its
  // event: face-up or face-down on the field, or in a pile.
  struct EarlierPlace {
    engine::Place place;
    const char* name;
  };
  static constexpr EarlierPlace kEarlierPlaces[] = {
      {{PLAYER_0, LOCATION_MZONE, 0, POS_FACEUP_ATTACK}, "face-up in the Monster Zone"},
      {{PLAYER_0, LOCATION_MZONE, 0, POS_FACEDOWN_DEFENSE}, "face-down in the Monster Zone"},
      {{PLAYER_0, LOCATION_SZONE, 0, POS_FACEUP}, "face-up in the Spell & Trap Zone"},
      {{PLAYER_0, LOCATION_SZONE, 0, POS_FACEDOWN}, "face-down in the Spell & Trap Zone"},
      {{PLAYER_0, LOCATION_HAND, 0, POS_FACEDOWN_DEFENSE}, "in the hand"},
      {{PLAYER_0, LOCATION_DECK, 0, POS_FACEDOWN_DEFENSE}, "in the Deck"},
      {{PLAYER_0, LOCATION_EXTRA, 0, POS_FACEDOWN_DEFENSE}, "in the Extra Deck"},
      {{PLAYER_0, LOCATION_GRAVE, 0, POS_FACEUP}, "in the Graveyard"},
      {{PLAYER_0, LOCATION_REMOVED, 0, POS_FACEUP}, "banished"},
      {{PLAYER_0, LOCATION_OVERLAY, 0, POS_FACEUP}, "an Xyz material"},
  };

  // Where it was before its event, under its controller's control.
  static void SetPreviousPlace(Card card, const engine::Place& place) {
    engine::NoteWriteTo(card);
    card->previous = {card->place.controler, place.location, place.sequence, place.position};
  }

  // To `to`, and before that out of the field or, on the way to the Graveyard, to banishment.
  static void MoveOnceMore(Card card, Location to, Player by) {
    const Location first = to == LOCATION_GRAVE ? LOCATION_REMOVED : LOCATION_GRAVE;
    if (!card.IsLocation(first)) MoveTo(card, first, by);
    if (!card.IsLocation(to)) MoveTo(card, to, by);
  }

  static void MoveTo(Card card, Location to, Player by) {
    switch (to) {
      case LOCATION_HAND:
        Duel::SendtoHand(card, REASON_EFFECT);
        break;
      case LOCATION_GRAVE:
        Duel::SendtoGrave(card, REASON_EFFECT);
        break;
      case LOCATION_REMOVED:
        Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
        break;
      case LOCATION_DECK:
        Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
        break;
      default:
        if (card.IsMonster()) {
          Duel::SpecialSummon(card, by,
                              {.to = card.GetOwner(),
                               .ignore_conditions = true,
                               .ignore_revive_limit = true,
                               .position = POS_FACEUP_ATTACK});
        } else {
          Duel::MoveToField(
              card, by,
              {.to = card.GetOwner(),
               .location = card.IsType(TYPE_FIELD) ? LOCATION_FZONE : LOCATION_SZONE});
        }
    }
  }

  // Whether a card's own trigger still goes with it where it moved, as it does under these rules:
  // not in the hand, nor face-down where it can be seen, nor out of its range.
  static bool FollowsItsCard(Effect effect, Card card) {
    const Location location = card->place.location;
    if (location & (LOCATION_HAND | LOCATION_OVERLAY)) return false;
    if (effect->flags & EFFECT_FLAG_SINGLE_RANGE && !(location & effect->range)) return false;
    return !(location & (LOCATION_ONFIELD | LOCATION_REMOVED)) || card.IsFaceup();
  }

  // The destroyers by battle tried in turn, where the first, the opponent's, an Xyz Monster among
  // other kinds, meets no condition: one of a Level, no longer an Xyz Monster, and then the
  // player's own.
  struct Destroyer {
    Player side;
    int level;
  };
  static constexpr Destroyer kDestroyers[] = {{PLAYER_1, 8}, {PLAYER_1, 12}, {PLAYER_1, 1},
                                              {PLAYER_0, 8}, {PLAYER_0, 12}, {PLAYER_0, 1}};

  // Gives the destroyer that Level, and puts it in a free Monster Zone of that side. Says what it
  // now is.
  std::string ReshapeDestroyer(Card monster, const Destroyer& destroyer) {
    engine::NoteWriteTo(monster);
    monster->printed.level = destroyer.level;
    monster->printed.type &= ~TYPE_XYZ;
    if (!monster.IsControler(destroyer.side)) {
      const int sequence = Sequence(destroyer.side, LOCATION_MZONE);
      if (sequence >= 0) {
        engine::Put(monster, {destroyer.side, LOCATION_NONE, 0, POS_NONE});
        duel_.LayOut(monster, {destroyer.side, LOCATION_MZONE, sequence, POS_FACEUP_ATTACK});
      }
    }
    engine::RefreshNegationAndGrants();
    return ", destroyed by " + engine::Describe(monster.GetControler()) + "'s Level " +
           std::to_string(destroyer.level) + " monster";
  }

  // The battle in which the first of the cards that lies in the Graveyard, or else the first, was
  // destroyed by `winner`, which stays in it: the turn player's monster attacked. The Damage Step
  // is under way, after damage calculation.
  static void LayBattle(const Group& cards, Card winner) {
    Card loser = cards.GetFirst();
    for (Card c : cards) {
      if (c.IsLocation(LOCATION_GRAVE) && c.IsMonster()) {
        loser = c;
        break;
      }
    }
    if (!loser) return;
    const bool loser_attacks = loser->previous.controler == Duel::GetTurnPlayer();
    const Card attacker = loser_attacks ? loser : winner;
    const Card target = loser_attacks ? winner : loser;
    script_board::LayFoughtBattle(attacker, target, loser);
  }

  // The first name that the card lists, or none.
  static Passcode ListedName(Card card) {
    for (Passcode listed : card->module->listed_names) {
      if (listed != 0 && listed != card.GetCode()) return listed;
    }
    return 0;
  }

  // For each player, a monster of the archetypes given, of every race and Attribute, Normal and
  // Pendulum, of Level 8 and bearing the first name the card lists, in the Graveyard and face-up in
  // the Extra Deck: what a condition or a target may ask of the cards beside a battle.
  void LayWhatConditionsAsk(Card card, const std::vector<Archetype>& archetypes) {
    for (Player side : BOTH_PLAYERS) {
      for (auto [location, position] :
           {std::pair{LOCATION_GRAVE, POS_FACEUP}, std::pair{LOCATION_EXTRA, POS_FACEUP}}) {
        const Card laid = duel_.NewCard(side, {.code = next_plain_++,
                                               .alias = ListedName(card),
                                               .type = TYPE_MONSTER | TYPE_NORMAL | TYPE_PENDULUM,
                                               .setcodes = archetypes,
                                               .attribute = ATTRIBUTE_ALL,
                                               .race = RACE_ALL,
                                               .level = 8,
                                               .attack = 2500,
                                               .defense = 2000,
                                               .lscale = 4,
                                               .rscale = 4});
        duel_.LayOut(laid, {side, location, engine::kOnTop, position});
      }
    }
  }

  // The player's hand, but for the card itself, put into the Deck.
  void EmptyTheHand(Card card) {
    for (Card held : Duel::GetFieldGroup(PLAYER_0, LOCATION_HAND, LOCATION_NONE)) {
      if (held != card) {
        duel_.LayOut(held, {PLAYER_0, LOCATION_DECK, engine::kOnTop, POS_FACEDOWN_DEFENSE});
      }
    }
  }

  // The archetypes, names, Levels and kin that the card's pool holds, laid for both players.
  void LayPoolAround(Card card, const Layout& layout) {
    const auto likeness = script_board::Likeness::Of(card);
    // The Main Deck cards that the card names, three of each, and two of each of its family's.
    const std::vector<Passcode> kin =
        layout.kin ? script_board::KinOf(duel_, card, 3, 2, kMostKin) : std::vector<Passcode>();
    if (layout.scales) Duel::SetLP(PLAYER_1, 1000);
    own_scale_ = layout.scales && card->printed.type & TYPE_PENDULUM;
    for (Player side : BOTH_PLAYERS) LayLargePool(side, layout, likeness, kin);
    script_board::LayExtraDeck(duel_, card);
  }

  // A summon procedure as the engine asks it; any other effect's condition, probes, cost, target
  // and operation, on a link of its own.
  void RunOverPool(const Call& call, const Group& targets) {
    const Effect effect = call.e;
    const Card card = call.c;
    if (effect->code == EFFECT_SPSUMMON_PROC || effect->code == EFFECT_SPSUMMON_PROC_GROUP) {
      AskProcedure(effect, card);
      return;
    }
    if (IsNormalSummonProcedure(effect)) {
      AskNormalSummonProcedure(effect, card);
      return;
    }
    if (effect->condition.IsFunction()) engine::PassesPresent(effect->condition, call);
    if (!(effect->type & engine::kActivatedTypes)) return;
    PutOnChain(duel_, call);
    if (effect->operation.IsFunction()) {
      // The targets that the target chose, or else the event's cards.
      engine::ChainLink& resolving = duel_.chain.links.back();
      if (resolving.info.target_cards.empty()) resolving.info.target_cards = targets;
      engine::Relate(card, resolving);
      for (Card target : resolving.info.target_cards) engine::Relate(target, resolving);
      engine::Perform(effect->operation, call);
    }
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
  }

  // The first free place of a location on the field, or the top of a pile.
  int Sequence(Player side, Location location) const {
    if (location == LOCATION_FZONE) return engine::kFieldZone;
    if (!(location & LOCATION_ONFIELD)) return engine::kOnTop;
    const int zones = location == LOCATION_MZONE ? engine::kMonsterZoneCount : engine::kColumns;
    for (int sequence = 0; sequence < zones; ++sequence) {
      if (!Duel::GetFieldCard(side, location, sequence)) return sequence;
    }
    return -1;
  }

  Card LayNew(Card card, Player side, Location location) {
    const bool hidden = location & (LOCATION_HAND | LOCATION_DECK | LOCATION_EXTRA);
    const Position position = hidden                       ? POS_FACEDOWN_DEFENSE
                              : location == LOCATION_MZONE ? POS_FACEUP_ATTACK
                                                           : POS_FACEUP;
    const Location place = location == LOCATION_FZONE ? LOCATION_SZONE : location;
    duel_.LayOut(card, {side, place, Sequence(side, location), position});
    return card;
  }

  // What makes a group selection work hardest: many cards that differ in Level, ATK, DEF, race and
  // Attribute, Tuners and others, half of them of one Level, of the card's own archetypes and some
  // bearing the names that it gives, in the hand, the Deck, on the field, in the Graveyard,
  // banished and in the Extra Deck, with Spells and Traps among them.
  void LayLargePool(Player side, const Layout& layout, const script_board::Likeness& likeness,
                    const std::vector<Passcode>& kin) {
    const auto lay = [&](Location location, int count, Position position) {
      int i = 0;
      if (location != LOCATION_SZONE && location != LOCATION_EXTRA &&
          (!layout.low || location == LOCATION_HAND)) {
        for (Passcode code : kin) {
          if (location == LOCATION_MZONE && i >= count) break;
          const PrintedData& row = *duel_.database.Find(code);
          if (location == LOCATION_MZONE && !(row.type & TYPE_MONSTER)) continue;
          const Card real = duel_.NewCard(side, code);
          const int sequence = location & LOCATION_ONFIELD ? i : engine::kOnTop;
          duel_.LayOut(real, {side, location, sequence, position});
          ++i;
        }
        if (location != LOCATION_MZONE) i = 0;
      }
      for (; i < count; ++i) {
        const Passcode code = next_plain_++;
        CardType type = script_board::PlainMonsterType(code);
        // Extra Deck monsters in the Extra Deck and the Extra Monster Zones, and now and then
        // among the other monsters that have left it.
        constexpr auto& kinds = script_board::kExtraKinds;
        // A Spell or Trap of each kind in turn.
        constexpr CardType spells[] = {TYPE_SPELL | TYPE_CONTINUOUS,
                                       TYPE_TRAP | TYPE_CONTINUOUS,
                                       TYPE_SPELL,
                                       TYPE_TRAP,
                                       TYPE_SPELL | TYPE_QUICKPLAY,
                                       TYPE_TRAP | TYPE_COUNTER,
                                       TYPE_SPELL | TYPE_EQUIP,
                                       TYPE_SPELL | TYPE_FIELD};
        const int every = layout.spells_every;
        const bool head = layout.tributes != Tributes::kNone && i < 2 &&
                          location & (LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE);
        if (head) {
          type |= TYPE_RITUAL;
        } else if (location == LOCATION_EXTRA ||
                   (location == LOCATION_MZONE && i >= engine::kColumns)) {
          type |= kinds[i % 4];
        } else if (layout.wild && location == LOCATION_MZONE && i == 0) {
          type |= TYPE_FUSION;
        } else if (layout.wild && location & (LOCATION_GRAVE | LOCATION_REMOVED) && i % 3 == 0) {
          type |= kinds[i / 3 % 4];
        } else if (location == LOCATION_SZONE) {
          type = (i % 2 == 0 ? TYPE_SPELL : TYPE_TRAP) | TYPE_CONTINUOUS;
        } else if (location != LOCATION_MZONE && i % every == every - 1) {
          type = spells[i / every % std::size(spells)];
        }
        const bool wild = layout.wild && i % 2 == 1 && !head;
        if (wild && type & TYPE_MONSTER) {
          type |= TYPE_UNION | TYPE_FLIP | TYPE_GEMINI | TYPE_PENDULUM | TYPE_TOON | TYPE_SPIRIT;
        }
        const Passcode alias = i % 3 == 1 && layout.tributes != Tributes::kNamed
                                   ? likeness.names[i / 3 % likeness.names.size()]
                                   : Passcode(0);
        const int level = head                                  ? 12 - 2 * i
                          : layout.low                          ? 1
                          : layout.tributes == Tributes::kAlike ? (i == 2 ? 1 : 2)
                          : layout.tributes == Tributes::kHighField
                              ? (location == LOCATION_MZONE ? 11 : 1)
                          : layout.tributes == Tributes::kNamed ? 1
                          : i % 2 == 0                          ? likeness.level
                                                                : 1 + i / 2 % 12;
        const Card plain =
            duel_.NewCard(side, script_board::PlainCard(code, type, alias, likeness, wild, level));
        int sequence = script_board::PlaceIn(location, i);
        if (location == LOCATION_SZONE && layout.scales) sequence = SpellSequences()[i];
        duel_.LayOut(plain, {side, location, sequence, position});
      }
    };
    if (layout.scales) {
      for (int side_zone : {0, 1}) {
        if (own_scale_ && side == PLAYER_0 && side_zone == 0) continue;
        const int scale = side_zone == 0 ? 1 : 9;
        const PrintedData printed = {.code = next_plain_++,
                                     .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_PENDULUM,
                                     .setcodes = likeness.archetypes,
                                     .attribute = ATTRIBUTE_LIGHT,
                                     .race = RACE_SPELLCASTER,
                                     .level = 4,
                                     .attack = 1000,
                                     .defense = 1000,
                                     .lscale = scale,
                                     .rscale = scale};
        duel_.LayOut(duel_.NewCard(side, printed), {.controler = side,
                                                    .location = LOCATION_SZONE,
                                                    .sequence = engine::PendulumSequence(side_zone),
                                                    .position = POS_FACEUP,
                                                    .pendulum_zone = true});
      }
    }
    lay(LOCATION_HAND, layout.pile, POS_FACEDOWN_DEFENSE);
    lay(LOCATION_DECK, layout.pile, POS_FACEDOWN_DEFENSE);
    // The Extra Monster Zones are shared: the opponent holds none where the player holds both.
    lay(LOCATION_MZONE, side == PLAYER_0 ? layout.field : std::min(layout.field, engine::kColumns),
        POS_FACEUP_ATTACK);
    lay(LOCATION_SZONE, layout.spells, POS_FACEUP);
    lay(LOCATION_GRAVE, layout.pile, POS_FACEUP);
    const bool full = layout.low || layout.tributes == Tributes::kNamed;
    lay(LOCATION_REMOVED, full ? layout.pile : layout.pile / 2, POS_FACEUP);
    lay(LOCATION_EXTRA, layout.pile / 2, POS_FACEDOWN_DEFENSE);
  }

  // The Spell & Trap Zones left beside the Pendulum Zones, in order.
  static std::vector<int> SpellSequences() {
    std::vector<int> sequences;
    for (int sequence = 0; sequence < engine::kColumns; ++sequence) {
      if (sequence != engine::PendulumSequence(0) && sequence != engine::PendulumSequence(1)) {
        sequences.push_back(sequence);
      }
    }
    return sequences;
  }

  // A summon procedure's condition, and where it holds its target, which selects what the summon
  // takes, and its operation, or the operation of one that summons a group, which selects the
  // group, as the engine asks them.
  static void AskProcedure(Effect procedure, Card card) {
    const std::any none;
    const Argument arguments[] = {procedure, card, none};
    const bool usable =
        !procedure->condition ||
        static_cast<bool>(engine::Invoke(engine::Purpose::Consult, {procedure, PLAYER_0},
                                         procedure->condition, arguments));
    if (!usable) return;
    const Call call = {.e = procedure, .tp = PLAYER_0, .c = card};
    if (procedure->code == EFFECT_SPSUMMON_PROC_GROUP) {
      if (procedure->operation.IsFunction()) engine::Perform(procedure->operation, call);
      return;
    }
    // As the engine does, the operation follows a target that selected, or none; some procedures
    // select in their operation.
    if (procedure->target.IsFunction() && !engine::Perform(procedure->target, call)) return;
    if (procedure->operation.IsFunction()) engine::Perform(procedure->operation, call);
  }

  // A card's own way to be Normal Summoned or Set; a field effect's target only says whom it
  // serves.
  static bool IsNormalSummonProcedure(Effect effect) {
    const Code code = effect->code;
    return !(effect->type & EFFECT_TYPE_FIELD) &&
           (code == EFFECT_SUMMON_PROC || code == EFFECT_SET_PROC ||
            code == EFFECT_LIMIT_SUMMON_PROC || code == EFFECT_LIMIT_SET_PROC);
  }

  // Its condition, with no Tributes asked, and where that holds its target, which selects what the
  // summon takes, and its operation, as the engine asks them.
  static void AskNormalSummonProcedure(Effect procedure, Card card) {
    const SummonTerms terms = {.set = procedure->code == EFFECT_SET_PROC ||
                                      procedure->code == EFFECT_LIMIT_SET_PROC};
    if (!engine::Passes(procedure, procedure->condition, card, terms.min_tributes, terms)) return;
    const Call call = {.e = procedure, .tp = PLAYER_0, .c = card, .extra = terms};
    if (procedure->target.IsFunction() && !engine::Perform(procedure->target, call)) return;
    if (procedure->operation.IsFunction()) engine::Perform(procedure->operation, call);
  }

  // In the hand, or the Extra Deck, where its procedure looks for materials; or face-up on the
  // field, where most effects are used.
  static engine::Place PlaceOf(Card card, const Layout& layout) {
    const CardType type = card->printed.type;
    if (!layout.on_field) {
      const Location from = type & TYPE_EXTRA ? LOCATION_EXTRA : LOCATION_HAND;
      return {PLAYER_0, from, engine::kOnTop, POS_FACEDOWN_DEFENSE};
    }
    if (type & TYPE_MONSTER) return {PLAYER_0, LOCATION_MZONE, 4, POS_FACEUP_ATTACK};
    if (type & TYPE_FIELD) return {PLAYER_0, LOCATION_SZONE, engine::kFieldZone, POS_FACEUP};
    return {PLAYER_0, LOCATION_SZONE, 4, POS_FACEUP};
  }

  // A read of what a move wrote, by the effect that answers an event, of a card that has moved on
  // since that event: it tells of the later move, not of the event.
  // A read of why, by what or by whom a card of the battle moved, by a cost, target or operation
  // of the answer to that battle, once the card has moved on since: it tells of the later move,
  // not of the battle. What the effect's own move of the card wrote since is the effect's to read.
  void ReadPastOfABattlesCard(Card card, engine::Past what) {
    using engine::Past;
    if (what != Past::kReason && what != Past::kReasonCard && what != Past::kReasonEffect &&
        what != Past::kReasonPlayer) {
      return;
    }
    if (!battle_answer_ || !battle_reads_the_event_ || !InTheBattleAnswer() || InTheCondition()) {
      return;
    }
    const MovedFighter* moved = MovedOnSinceTheBattle(card);
    if (!moved || moved->taken || card->real_field_id != moved->state.real_field_id) return;
    const std::string fault =
        subject_ + "it read the " + PastName(what) + " of " + engine::Describe(card) +
        ", a card of the battle which has moved on since the battle" + WhereItRuns();
    if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
  }

  void ReadPast(Card card, engine::Past what) override {
    ReadPastOfABattlesCard(card, what);
    if (noting_ && !duel_.frames.empty() && duel_.frames.back().effect == noting_) {
      if (std::ranges::find(unmet_reads_, what) == unmet_reads_.end()) unmet_reads_.push_back(what);
    }
    if (!answering_ || duel_.frames.empty() || duel_.frames.back().effect != answering_) return;
    if (what == engine::Past::kPreviousPlace) read_a_previous_place_ = true;
    const bool taken = std::ranges::find(taken_, card) != taken_.end();
    if (std::ranges::find(moved_on_, card) == moved_on_.end() && !taken) return;
    // What the effect's own move of the card wrote since is the effect's to read.
    if (const auto life = std::ranges::find(later_lives_, card, &std::pair<Card, int>::first);
        life != later_lives_.end() && life->second != card->real_field_id) {
      return;
    }
    if (taken && what != engine::Past::kPreviousPlace && what != engine::Past::kPreviousPosition &&
        what != engine::Past::kPreviousControler) {
      return;
    }
    const SourceLine where = duel_.frames.back().where;
    // A condition reads its own event, whenever it is asked.
    const SourceLine condition = answering_->condition.where();
    if (answering_->condition.IsFunction() && where.file == condition.file &&
        where.line == condition.line) {
      return;
    }
    const std::string fault =
        subject_ + "it read the " + PastName(what) + " of " + engine::Describe(card) +
        ", which has moved on since its event" +
        (where.file ? std::string(" (") + where.file + ":" + std::to_string(where.line) + ")" : "");
    if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
  }

  // Why no board met the condition of an effect that answers `event`: what it read of the past of
  // cards while the boards were tried, if anything.
  std::string UnmetWhy(Code event) const {
    std::string why = condition_held_ ? "its probes fail on every board that meets its condition"
                                      : "no board meets its condition";
    why += std::string(", an answer to ") + EventName(event) + ", ";
    if (unmet_reads_.empty()) {
      return why + "which reads no past of a card";
    }
    why += "which reads the ";
    for (std::size_t i = 0; i < unmet_reads_.size(); ++i) {
      if (i > 0) why += i + 1 == unmet_reads_.size() ? " and " : ", ";
      why += PastName(unmet_reads_[i]);
    }
    return why + " of cards";
  }

  // The kind of past that the unmet condition asked for, the most telling first.
  const char* UnmetClass() const {
    if (condition_held_) return "its probes fail on every board that meets its condition";
    const auto read = [this](std::initializer_list<engine::Past> pasts) {
      return std::ranges::any_of(pasts, [this](engine::Past what) {
        return std::ranges::find(unmet_reads_, what) != unmet_reads_.end();
      });
    };
    using engine::Past;
    if (read({Past::kSummonType, Past::kMaterials})) {
      return "its condition asks a kind of summon, or of materials, that no past gives";
    }
    if (read({Past::kReason, Past::kReasonCard, Past::kReasonEffect, Past::kReasonPlayer})) {
      return "its condition asks what moved its cards, and no mover tried meets it";
    }
    if (read({Past::kPreviousPlace, Past::kPreviousPosition, Past::kPreviousControler})) {
      return "its condition asks where its cards were, and no earlier place tried meets it";
    }
    if (read({Past::kSummonPlayer, Past::kSummonPlace})) {
      return "its condition asks who summoned its cards, or from where, with more than the board "
             "gives";
    }
    return "its condition asks no past of a card, but a state of the board, the turn or the "
           "chain that no board lays";
  }

  static const char* EventName(Code event) {
    constexpr std::pair<Code, const char*> kNames[] = {
        {EVENT_SUMMON_SUCCESS, "a Normal Summon"},
        {EVENT_FLIP_SUMMON_SUCCESS, "a Flip Summon"},
        {EVENT_SPSUMMON_SUCCESS, "a Special Summon"},
        {EVENT_MSET, "a monster's Set"},
        {EVENT_SSET, "a Spell's or Trap's Set"},
        {EVENT_FLIP, "a flip"},
        {EVENT_CHANGE_POS, "a change of position"},
        {EVENT_BE_MATERIAL, "a use as material"},
        {EVENT_TO_HAND, "an addition to the hand"},
        {EVENT_TO_DECK, "a return to the Deck"},
        {EVENT_TO_GRAVE, "a sending to the Graveyard"},
        {EVENT_REMOVE, "a banishment"},
        {EVENT_LEAVE_FIELD, "a leaving of the field"},
        {EVENT_LEAVE_GRAVE, "a leaving of the Graveyard"},
        {EVENT_MOVE, "a move"},
        {EVENT_DESTROYED, "a destruction"},
        {EVENT_RELEASE, "a Tribute"},
        {EVENT_DISCARD, "a discard"},
        {EVENT_CONTROL_CHANGED, "a change of control"},
        {EVENT_BATTLE_DESTROYED, "a destruction by battle"}};
    const auto name = std::ranges::find(kNames, event, &std::pair<Code, const char*>::first);
    return name != std::end(kNames) ? name->second : "a move";
  }

  static const char* PastName(engine::Past what) {
    switch (what) {
      case engine::Past::kReason:
        return "reason";
      case engine::Past::kReasonCard:
        return "reason card";
      case engine::Past::kReasonEffect:
        return "reason effect";
      case engine::Past::kReasonPlayer:
        return "reason player";
      case engine::Past::kPreviousPlace:
        return "previous place";
      case engine::Past::kPreviousPosition:
        return "previous position";
      case engine::Past::kPreviousControler:
        return "previous controller";
      case engine::Past::kSummonType:
        return "summon type";
      case engine::Past::kSummonPlace:
        return "summon place";
      case engine::Past::kSummonPlayer:
        return "summon player";
      case engine::Past::kMaterials:
        return "materials";
    }
    return "past";
  }

  // The engine itself checks the shapes of an effect's callbacks as it is registered. Of a target
  // test asked here, on a board that holds nothing, only the answer made without looking at the
  // card is a fault: any other is a question that this board cannot put.
  void Faulted(const engine::Fault& fault) override {
    if (twins_) return;
    if (later_) {
      faults_.push_back(subject_ + fault.Text());
    } else if (pooled_) {
      if (fault.message.starts_with(kRunaway)) {
        faults_.push_back(subject_ + "over a large pool: " + fault.Text());
      }
    } else if (running_) {
      faults_.push_back(subject_ + "its target, with nothing left to select: " + fault.Text());
    } else if (!asking_ || fault.message.starts_with(TargetTest::kUnknowing)) {
      faults_.push_back(subject_ + fault.Text());
    }
  }

  static bool Targets(Effect effect) {
    return (effect->type & engine::kActivatedTypes) && (effect->flags & EFFECT_FLAG_CARD_TARGET) &&
           effect->target.IsFunction();
  }

  // A targeting effect's target says what a target test accepts, whatever the board.
  void AskTargetTest(Effect effect, Card card) {
    if (!Targets(effect)) return;
    const Call test = {.e = effect, .tp = PLAYER_0, .chk = 0, .chkc = card};
    asking_ = true;
    engine::PassesPresent(effect->target, test);
    asking_ = false;
  }

  // A targeting effect's target, run on a link of its own as once its probe has passed, when the
  // cost has taken away whatever it would select: it stops, or goes on without reading a card that
  // is not there.
  void RunTarget(Effect effect) {
    if (!Targets(effect)) return;
    engine::ChainLink& link = duel_.chain.links.emplace_back();
    link.info.chain_id = engine::NewChainId();
    link.info.triggering_effect = effect;
    link.info.triggering_player = PLAYER_0;
    link.card = effect.GetHandler();
    running_ = true;
    engine::Perform(effect->target, {.e = effect, .tp = PLAYER_0});
    running_ = false;
    duel_.chain.links.pop_back();
  }

  void Expect(bool holds, const std::string& otherwise) {
    if (!holds) faults_.push_back(subject_ + otherwise);
  }

  void CheckRow(const PrintedData& row) {
    const CardType kind = row.type & (TYPE_MONSTER | TYPE_SPELL | TYPE_TRAP);
    Expect(std::has_single_bit(+kind), "its row is not one of monster, Spell and Trap");
    if (kind != TYPE_MONSTER) return;
    Expect(row.race && row.attribute, "its row lacks a race or an attribute");
    Expect(std::popcount(+row.markers) == (row.type & TYPE_LINK ? row.level : 0),
           "its row's markers do not match its Link Rating");
  }

  void CheckModule(const Module& module) {
    Expect(module.initial_effect, "it has no initial_effect");
    for (const auto& codes : {module.listed_names,
                              module.material,
                              module.fit_monster,
                              {module.material_trap, module.assault_mode}}) {
      for (Passcode code : codes) {
        Expect(code == 0 || duel_.database.Find(code),
               "it lists " + std::to_string(code) + ", which has no data row");
      }
    }
  }

  bool IsUsed(Effect effect) const {
    const auto holds_it = [effect](const engine::EffectState& other) {
      const Effect* held = std::get_if<Effect>(&other.label_object);
      return held && *held == effect;
    };
    return effect->id != 0 || effect->cloned || effect->deleted ||
           std::ranges::any_of(duel_.effects, holds_it);
  }

  void CheckEffect(Effect effect, CardType card) {
    const EffectType type = effect->type;
    const bool on_card = static_cast<bool>(effect->bearer);
    Expect(type & (kReaches | engine::kActivatedTypes | EFFECT_TYPE_XMATERIAL), "it has no type");
    if (!(type & (EFFECT_TYPE_IGNITION | EFFECT_TYPE_GRANT))) {
      Expect(effect->code != Code(), "it has no code");
    }
    if (type & (kTriggers | kQuick | EFFECT_TYPE_ACTIVATE)) {
      Expect(effect->code.value >= EVENT_FREE_CHAIN, "its code is not an event");
    }
    const bool needs_range = (type & (EFFECT_TYPE_FIELD | EFFECT_TYPE_IGNITION | kQuick)) ||
                             (effect->flags & EFFECT_FLAG_SINGLE_RANGE);
    if (on_card && needs_range && !(type & EFFECT_TYPE_SINGLE && type & EFFECT_TYPE_ACTIONS)) {
      Expect(effect->range, "it has no range");
    }
    if (type & EFFECT_TYPE_GRANT) {
      Expect(std::holds_alternative<Effect>(effect->label_object), "it grants no effect");
    }
    if (type & EFFECT_TYPE_ACTIVATE) {
      Expect(card & (TYPE_SPELL | TYPE_TRAP | TYPE_PENDULUM), "a monster's row for an activation");
    }
    if (type & EFFECT_TYPE_FLIP) {
      Expect(card & (TYPE_MONSTER | TYPE_TRAP), "a Spell's row for a Flip effect");
    }
    if (effect->range == LOCATION_PZONE) Expect(card & TYPE_PENDULUM, "its row is no Pendulum's");
    if (effect->range == LOCATION_FZONE) Expect(card & TYPE_FIELD, "its row is no Field Spell's");
  }

  Favouring players_;
  Faults faults_;
  std::string subject_;
  bool asking_ = false;
  bool running_ = false;
  bool pooled_ = false;
  bool later_ = false;
  // While `later_`, the effect whose reads of a moved card's past are stale, and the cards that
  // moved on after its event.
  Effect answering_;
  std::vector<Card> moved_on_;
  // Of those, the cards that the opponent took: the change of control wrote only where they were,
  // in which position and under whose control.
  std::vector<Card> taken_;
  // The field ids of those cards once they moved on or were taken, and whether the effect has read
  // where a card was since.
  std::vector<std::pair<Card, int>> later_lives_;
  bool read_a_previous_place_ = false;
  // The event's cards laid on the field are the other player's, under the control of the one
  // whose field they stand on.
  bool apart_ = false;
  bool asked_again_ = false;
  bool raised_again_ = false;  // a card's later move raised again the event that the effect answers
  // While AfterALaterMove tries to meet the effect's condition, that effect, whether its condition
  // held on any board, and what its callbacks read of a card's past meanwhile, for why it met none.
  Effect noting_;
  bool condition_held_ = false;
  std::vector<engine::Past> unmet_reads_;
  // While `later_` in AfterABattle, the effect that answers the battle, the battle's cards that
  // moved on since, with what they were then, and the cards that the effect found in the battle's
  // records.
  Effect battle_answer_;
  bool battle_reads_the_event_ = true;  // its words read no past of the battle's cards as it is now
  Card own_battle_card_;                // the card itself, where it fights for its own effect
  std::vector<MovedFighter> battle_moved_;
  // The battle's fighters as its records named them once its cards had moved on.
  std::optional<std::pair<engine::Fighter, engine::Fighter>> fighters_after_move_;
  std::vector<Card> named_by_battle_;
  std::vector<Card> named_in_condition_;
  std::vector<Card> battle_sent_;  // the battle's losers, which it sent on
  // The card itself once it has left its own battle as a new card, the battle's monsters that
  // stayed, and what they and the Life Points were as its operation began.
  Card card_left_battle_;
  std::vector<MovedFighter> left_behind_;
  std::vector<MovedFighter> left_as_;
  std::array<int, 2> lp_as_left_ = {};
  std::size_t left_effects_before_ = 0;
  bool standing_met_ = false;
  bool lasting_met_ = false;
  bool free_chain_ = false;
  std::size_t records_read_ = 0;  // reads of the battle's records by a cost, target or operation
  std::size_t records_read_as_left_ = 0;
  std::size_t effects_before_ = 0;
  Group targeted_before_;
  std::size_t battles_laid_ = 0;
  // Of a battle played through: whether the effect answers a battle, was activated there and
  // resolved, which battle it was, its fighters (the attacker first), and what to tell of the
  // effect's link as it is complete and as it has resolved.
  bool answers_a_battle_ = false;
  bool played_activated_ = false;
  bool played_resolved_ = false;
  BattleStep battle_step_ = BattleStep::kNone;
  std::string battle_as_;
  std::vector<Card> fighters_;
  std::function<void(Effect)> on_activated_;
  std::function<void(Effect)> on_resolved_;
  bool battle_reached_ = false;
  bool battle_met_ = false;
  bool twins_ = false;  // while the two copies run, in a use that their conditions may not allow
  bool own_scale_ = false;
  std::size_t effect_count_ = 0;
  std::size_t variant_count_ = 1;  // the card itself is one of the Pendulum Scales
  Reach reach_ = Reach::kNoAnswer;
  std::string why_;
  std::string why_class_;
  Passcode next_plain_ = script_board::kFirstPlainCode;
  engine::Game duel_;
};

TEST(WellFormed, EveryScriptInTheBuild) {
  const auto database = script_board::BundledDatabase();
  for (const ScriptEntry& script : BundledScripts()) {
    for (const std::string& fault : Inspection(database, StandardScripts()).Of(script)) {
      ADD_FAILURE() << "c" << script.code << ": " << fault;
    }
  }
}

// The boards, by field, spells, pile, wild, on_field, kin, scales, spells_every, seed, low and
// tributes.
constexpr Layout kLayouts[] = {
    {7, 0, 24, false, false, false, false, 6, 1},       // a full field
    {2, 4, 36, true, false, false, false, 6, 2},        // room for what the effects summon
    {2, 4, 36, true, true, false, false, 6, 3},         // the same, with the card on the field
    {0, 0, 36, true, false, false, false, 3, 4},        // an empty field, many Spells and Traps
    {4, 0, 24, false, true, true, false, 6, 5},         // kin, and the card on a full field
    {2, 3, 30, true, false, true, true, 6, 6},          // kin, and Pendulum Scales
    {0, 0, 36, false, false, true, false, 6, 7, true},  // kin among Level 1s, on an empty field
    {0, 0, 44, false, false, false, false, 6, 8, false, Tributes::kAlike},     // one odd Level
    {5, 0, 30, true, false, false, false, 6, 9, false, Tributes::kHighField},  // no zone to free
    {0, 0, 40, false, false, false, false, 6, 10, false, Tributes::kNamed},  // many names banished
};

class LargePool : public testing::TestWithParam<Layout> {};

TEST_P(LargePool, EveryGroupSelectionAnswersIt) {
  const auto database = script_board::BundledDatabase();
  const Layout& layout = GetParam();
  for (const ScriptEntry& script : BundledScripts()) {
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      Inspection inspection(database, StandardScripts(), layout.seed);
      for (const std::string& fault : inspection.OfLargePool(script, layout, only)) {
        ADD_FAILURE() << "c" << script.code << ": " << fault;
      }
      effects = inspection.EffectCount();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WellFormed, LargePool, testing::ValuesIn(kLayouts));

// A small board with room on the field, kin, and a Spell or Trap now and then in the piles.
constexpr Layout kMoveBoard = {2, 2, 8, true, false, true, false, 4, 8};

// The places that a trigger's cards move on to before its window, or, by `in_chain`, once it has
// been activated and before it resolves, and the player who summoned, moved and sent them.
struct LaterMove {
  Location to;
  Player by;
  bool in_chain = false;
  bool taken = false;  // those on the field taken by the opponent, in place of `to`
  bool apart = false;  // the event of one card on the field that the other player owns
};
constexpr LaterMove kLaterMoves[] = {
    {LOCATION_HAND, PLAYER_1},
    {LOCATION_GRAVE, PLAYER_0},
    {LOCATION_REMOVED, PLAYER_1},
    {LOCATION_DECK, PLAYER_0},
    {LOCATION_MZONE, PLAYER_0},
    {LOCATION_MZONE, PLAYER_1},
    {LOCATION_HAND, PLAYER_1, true},
    {LOCATION_GRAVE, PLAYER_0, true},
    {LOCATION_REMOVED, PLAYER_1, true},
    {LOCATION_MZONE, PLAYER_1, true},
    {LOCATION_MZONE, PLAYER_1, true, true},
    {LOCATION_MZONE, PLAYER_1, false, true},
    {LOCATION_GRAVE, PLAYER_0, false, false, true},
    {LOCATION_REMOVED, PLAYER_1, false, false, true},
};

class LaterMoves : public testing::TestWithParam<LaterMove> {};

TEST_P(LaterMoves, EveryTriggerReadsOnlyWhatItsCardsStillKnow) {
  const auto database = script_board::BundledDatabase();
  const LaterMove& move = GetParam();
  using Reach = Inspection::Reach;
  // How many effects got as far as each step, and those that the check could not run, with why.
  std::size_t answering = 0;
  std::size_t met = 0;
  std::size_t ran = 0;
  std::size_t asked_again = 0;
  std::vector<std::string> unreached;
  std::map<std::string, std::size_t> whys;
  for (const ScriptEntry& script : BundledScripts()) {
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      std::size_t variants = 1;
      Reach best = Reach::kNoAnswer;
      std::string why, why_class;
      bool asked = false;
      for (std::size_t variant = 0; variant < variants; ++variant) {
        Inspection inspection(database, StandardScripts(), kMoveBoard.seed, DUEL_MODE_MR4);
        for (const std::string& fault :
             inspection.AfterALaterMove(script, kMoveBoard, only, variant, move.to, move.by,
                                        move.in_chain, move.taken, move.apart)) {
          ADD_FAILURE() << "c" << script.code << ": " << fault;
        }
        effects = inspection.EffectCount();
        variants = inspection.VariantCount();
        asked = asked || inspection.AskedAgain();
        if (inspection.Reached() > best) {
          best = inspection.Reached();
          why = inspection.Why();
          why_class = inspection.WhyClass();
        }
      }
      if (best == Reach::kNoAnswer) continue;
      ++answering;
      if (asked) ++asked_again;
      if (best >= Reach::kLost) ++met;
      if (best == Reach::kRan) {
        ++ran;
      } else if (best != Reach::kLost) {
        unreached.push_back("c" + std::to_string(script.code) + " effect " +
                            std::to_string(only + 1) + ": " + why);
        ++whys[why_class];
      }
    }
  }
  std::cout << "Of " << answering << " effects that answer a move, " << met
            << " met their condition and " << ran
            << " went on to their cost, target and operation; not reached:\n";
  for (const std::string& line : unreached) std::cout << "  " << line << "\n";
  std::cout << "Not reached, by the kind of why:\n";
  for (const auto& [why, count] : whys) std::cout << "  " << count << ": " << why << "\n";
  if (move.in_chain) return;
  std::cout << "Of those, " << asked_again
            << " had their condition asked again once their cards had moved on, as the engine "
               "asks it; beyond its reach:\n"
               "  a trigger's condition: the engine asks it at its event alone, and a call of the "
               "condition from the card's own target or operation, at resolution, is a call within "
               "its code that the check cannot see\n"
               "  an activation's condition once it is on the chain: the engine does not ask it "
               "again as the link resolves\n"
               "  a condition that fails at its event and would hold once its cards have moved "
               "on: the boards are searched for one that meets the condition, and only such a "
               "board is asked again\n"
               "  an event of many cards owned apart from their controller: a board of one laid "
               "card alone is given that past\n"
               "  a quick effect that answers a move: this check runs only triggers, activations "
               "and delayed continuous effects\n";
}

// The moves of the battle's cards since the battle: before the answer's window, as an earlier
// link's cost, or while its link waits, there also banished and returned by the player, or taken by
// the opponent.
constexpr LaterMove kBattleMoves[] = {
    {LOCATION_HAND, PLAYER_1},          {LOCATION_GRAVE, PLAYER_0},
    {LOCATION_REMOVED, PLAYER_1},       {LOCATION_DECK, PLAYER_0},
    {LOCATION_HAND, PLAYER_1, true},    {LOCATION_GRAVE, PLAYER_0, true},
    {LOCATION_REMOVED, PLAYER_1, true}, {LOCATION_MZONE, PLAYER_0, true},
    {LOCATION_MZONE, PLAYER_1, true},
};

class BattleMoves : public testing::TestWithParam<LaterMove> {};

// The cards whose answers to their own battle, or whose standing effects, still act once the card
// itself has left the battle as a new card, with what is to be judged against their words and
// mended: their faults are listed in the output, not failed, until they are mended.
struct ToMend {
  Passcode code;
  const char* what;
};
constexpr ToMend kLeftBattleFaultsToMend[] = {
    {0, ""},  // none is left to mend
};

bool LeftTheBattleToMend(Passcode code) {
  return std::ranges::find(kLeftBattleFaultsToMend, code, &ToMend::code) !=
         std::end(kLeftBattleFaultsToMend);
}

void PrintLeftTheBattleToMend(const std::vector<std::string>& faults) {
  std::printf("still to mend, once the card itself left the battle:\n");
  for (const ToMend& card : kLeftBattleFaultsToMend) {
    if (card.code != 0) std::printf("  c%s: %s\n", std::to_string(card.code).c_str(), card.what);
  }
  for (const std::string& line : faults) std::printf("  %s\n", line.c_str());
}

// The cards whose lasting effects, judged in a battle, still apply once the monster they reach by
// it, or their own player's, left the battle and came back a new card, with what is to be judged
// against their words and mended: their faults are listed in the output, not failed, until they
// are mended.
constexpr ToMend kLastingFaultsToMend[] = {
    {0, ""},  // none is left to mend
};

bool LastingToMend(Passcode code) {
  return std::ranges::find(kLastingFaultsToMend, code, &ToMend::code) !=
         std::end(kLastingFaultsToMend);
}

// The cards whose lasting effects, judged in a battle, still apply once the monster they reach by
// it came back a new card, where no duel shows it: a monster that left the battle is neither
// destroyed by it nor deals or takes its damage, as damage calculation is not made once either
// monster has left, and the next battle names its monsters anew.
constexpr ToMend kLastingChangesNothing[] = {
    {22091647,
     "its published equip ability, whose condition reads the card as the attacker, is read by no "
     "card or routine here; its own Damage Step equip stops for a card no longer related to it"},
    {23219323,
     "its doubling of the battle damage it inflicts still applies once the opponent's monster it "
     "battles came back a new card, which is out of the battle: no damage calculation is made, "
     "and no battle damage dealt to double"},
    {24996659,
     "a Watt attacker that came back a new card is out of the battle, which it can no longer lose "
     "by destruction"},
    {28954097,
     "the opponent's monster that came back a new card is out of the battle, which destroys "
     "neither monster"},
    {30128445,
     "the card that came back a new card, without materials, is out of the battle, which deals "
     "no battle damage"},
    {30138615,
     "the opponent's monster that came back a new card is out of the battle, which destroys "
     "neither monster"},
    {1528054,
     "its protection stays on the monster it battled once that one came back a new card, which is "
     "out of the battle and so is destroyed by no battle until a new one, which the protection "
     "does not reach"},
    {16178681,
     "its doubling of battle damage stays on it once it came back a new card, which is out of the "
     "battle, and a battle that has lost a monster deals no battle damage"},
    {18321034,
     "its battle rule stays on the monster it battled once that one came back a new card, which is "
     "out of the battle and so is destroyed by no battle until a new one, which the rule does not "
     "reach"},
    {20586572,
     "its shields from battle damage stay on it once it came back a new card, which attacks "
     "nothing, and a battle that has lost its attacker deals no battle damage"},
    {21637502,
     "its battle rule stays on the monster it battled once that one came back a new card, which is "
     "out of the battle and so is destroyed by no battle until a new one, which the rule does not "
     "reach"},
};

bool LastingChangesNothing(Passcode code) {
  return std::ranges::find(kLastingChangesNothing, code, &ToMend::code) !=
         std::end(kLastingChangesNothing);
}

// Every effect that answers a battle leaves alone the battle's cards that have moved on since, as
// the battle's records still name them.
TEST_P(BattleMoves, EveryBattleAnswerLeavesTheBattlesMovedCardsAlone) {
  // Each battle's loser in turn: the target, the attacker, both, or neither (a direct attack too).
  constexpr Inspection::Loser kOutcomes[] = {Inspection::Loser::kTarget,
                                             Inspection::Loser::kAttacker, Inspection::Loser::kBoth,
                                             Inspection::Loser::kNone};
  const auto database = script_board::BundledDatabase();
  constexpr Inspection::Movers kMovers[] = {
      Inspection::Movers::kBoth, Inspection::Movers::kAttacker, Inspection::Movers::kTarget};
  const LaterMove& move = GetParam();
  // The card banished and returned: its standing effects that read its battle are played too.
  const bool standing = move.to == LOCATION_MZONE && move.by == PLAYER_0;
  std::size_t runs = 0, battles = 0, reached = 0, standing_met = 0, lasting_met = 0;
  std::set<Passcode> cards;
  std::vector<std::string> unreached, to_mend, lasting_to_mend;
  const auto fail = [&](Passcode code, const std::string& fault) {
    if (LeftTheBattleToMend(code)) {
      to_mend.push_back("c" + std::to_string(code) + ": " + fault);
    } else {
      ADD_FAILURE() << "c" << code << ": " << fault;
    }
  };
  for (const ScriptEntry& script : BundledScripts()) {
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      if (standing) {
        Inspection inspection(database, StandardScripts(), kMoveBoard.seed, DUEL_MODE_MR4);
        for (const std::string& fault : inspection.OfAStandingChange(script, only)) {
          fail(script.code, fault);
        }
        effects = inspection.EffectCount();
        standing_met += inspection.StandingChangeMet();
        bool lasting = false;
        for (bool foe_moves : {false, true}) {
          Inspection lasts(database, StandardScripts(), kMoveBoard.seed, DUEL_MODE_MR4);
          for (const std::string& fault : lasts.OfALastingEffect(script, only, foe_moves)) {
            if (LastingChangesNothing(script.code)) continue;
            if (LastingToMend(script.code)) {
              lasting_to_mend.push_back("c" + std::to_string(script.code) + ": " + fault);
            } else {
              ADD_FAILURE() << "c" << script.code << ": " << fault;
            }
          }
          lasting = lasting || lasts.LastingChangeMet();
        }
        lasting_met += lasting;
      }
      bool laid = false, met = false, condition_met = false;
      bool answers = true;
      for (Inspection::Loser outcome : kOutcomes) {
        for (Inspection::Movers movers : kMovers) {
          Inspection inspection(database, StandardScripts(), kMoveBoard.seed, DUEL_MODE_MR4);
          const Faults faults = inspection.AfterABattle(script, kMoveBoard, only, outcome, movers,
                                                        move.to, move.by, move.in_chain);
          for (const std::string& fault : faults) fail(script.code, fault);
          effects = inspection.EffectCount();
          battles += inspection.BattlesLaid();
          laid = laid || inspection.BattlesLaid() > 0;
          met = met || inspection.ReachedABattle();
          condition_met = condition_met || inspection.MetABattle();
          answers = inspection.BattlesLaid() > 0;
          if (!answers) break;  // no answer to a battle
        }
        if (!answers) break;
      }
      if (laid) {
        ++runs;
        cards.insert(script.code);
        if (!met) {
          unreached.push_back("c" + std::to_string(script.code) + " effect " +
                              std::to_string(only + 1) +
                              (condition_met ? ": its probes fail on every battle that meets its "
                                               "condition, or once the battle's cards have moved on"
                                             : ": no battle laid meets its condition"));
        }
      }
      if (met) ++reached;
    }
  }
  std::printf(
      "battle answers: %zu effects of %zu cards, %zu battles laid, %zu reached; not "
      "reached:\n",
      runs, cards.size(), battles, reached);
  for (const std::string& line : unreached) std::printf("  %s\n", line.c_str());
  if (standing) {
    std::printf(
        "standing effects of the card's own that read its battle, played with the card banished "
        "and returned: %zu; beyond reach: one whose condition holds as well with no battle, one "
        "met only in a battle of another monster's, and one whose words need more than a battle "
        "of the card's own against a monster of every kind\n",
        standing_met);
    std::printf(
        "lasting effects that apply by a battle, played with the monster they reach or their "
        "player's banished and returned during the Damage Step: %zu; beyond reach: one that a "
        "resolution registers, one that applies as well with no battle, one whose words need a "
        "monster of a summon that the laid battle does not give (one Special Summoned), and one "
        "of a direct attack\n",
        lasting_met);
    std::printf("still to mend, a lasting effect once its battle's monster left the battle:\n");
    for (const ToMend& card : kLastingFaultsToMend) {
      if (card.code != 0) std::printf("  c%s: %s\n", std::to_string(card.code).c_str(), card.what);
    }
    for (const std::string& line : lasting_to_mend) std::printf("  %s\n", line.c_str());
  }
  std::printf(
      "once the card itself left the battle, beyond reach here: a return to the field before the "
      "window (no earlier link's cost returns a card; the played battles play it), and an answer "
      "to a battle of another monster's\n");
  PrintLeftTheBattleToMend(to_mend);
}

INSTANTIATE_TEST_SUITE_P(WellFormed, LaterMoves, testing::ValuesIn(kLaterMoves));
INSTANTIATE_TEST_SUITE_P(WellFormed, BattleMoves, testing::ValuesIn(kBattleMoves));

// What befalls the battle's cards in a battle played through, and when: at the effect's event,
// before any answer to it is activated, while its link waits, or, by `earlier`, at an earlier stage
// of the battle than its event.
struct PlayedMove {
  Inspection::Befalls befalls;
  bool in_chain;
  bool earlier = false;
};
constexpr PlayedMove kPlayedMoves[] = {
    {Inspection::Befalls::kBanishedAndReturned, false},
    {Inspection::Befalls::kSentToHand, false},
    {Inspection::Befalls::kTurnedFaceDown, false},
    {Inspection::Befalls::kTaken, false},
    {Inspection::Befalls::kBanishedAndReturned, true},
    {Inspection::Befalls::kSentToHand, true},
    {Inspection::Befalls::kTurnedFaceDown, true},
    {Inspection::Befalls::kTaken, true},
    {Inspection::Befalls::kBanishedAndReturned, false, true},
    {Inspection::Befalls::kSentToHand, false, true},
};

class PlayedBattles : public testing::TestWithParam<PlayedMove> {};

// The cards whose answers to a battle the played battles still find at fault, with what is to be
// mended: their faults are listed in the output, not failed, until they are mended.
constexpr ToMend kPlayedBattleFaultsToMend[] = {{0, ""}};

bool StillToMend(Passcode code) {
  return std::ranges::find(kPlayedBattleFaultsToMend, code, &ToMend::code) !=
         std::end(kPlayedBattleFaultsToMend);
}

// The cards whose answers to a battle still act once their own card, or the monster it battles,
// left the battle at an earlier stage of it than their event and came back a new card, or went to
// the hand, with what is to be judged against their words and mended: their faults are listed in
// the output, not failed, until they are mended.
constexpr ToMend kLeftBeforeTheEventToMend[] = {
    {0, ""},  // none is left to mend
};

bool LeftBeforeTheEventToMend(Passcode code) {
  return std::ranges::find(kLeftBeforeTheEventToMend, code, &ToMend::code) !=
         std::end(kLeftBeforeTheEventToMend);
}

// Every effect that answers a battle, played through the engine's Damage Step, leaves alone the
// battle's cards that have moved on since, as the battle's records still name them: each is judged
// in the first battle in which it resolves with nothing befalling them.
TEST_P(PlayedBattles, EveryBattleAnswerLeavesTheBattlesMovedCardsAlone) {
  using Befalls = Inspection::Befalls;
  using Movers = Inspection::Movers;
  const auto database = script_board::BundledDatabase();
  const PlayedMove& move = GetParam();
  std::size_t answering = 0, resolved = 0, judged = 0, free_resolved = 0;
  std::vector<std::string> unreached, to_mend;
  std::vector<std::string> left_to_mend;
  std::vector<std::string> earlier_to_mend;
  const auto fail = [&](Passcode code, const std::string& fault) {
    if (StillToMend(code)) {
      to_mend.push_back("c" + std::to_string(code) + ": " + fault);
    } else if (move.earlier && LeftBeforeTheEventToMend(code)) {
      earlier_to_mend.push_back("c" + std::to_string(code) + ": " + fault);
    } else if (LeftTheBattleToMend(code)) {
      left_to_mend.push_back("c" + std::to_string(code) + ": " + fault);
    } else {
      ADD_FAILURE() << "c" << code << ": " << fault;
    }
  };
  for (const ScriptEntry& script : BundledScripts()) {
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      bool answers = false, activated = false, free_chain = false;
      Inspection::BattleStep step = Inspection::BattleStep::kNone;
      std::optional<std::size_t> played;
      // A monster's quick effect that no battle of another's resolves is played with the card
      // itself fighting.
      bool self_fights = false;
      for (bool itself : {false, true}) {
        for (std::size_t battle = 0; battle < 4 * Inspection::kPlayedBattles && !played; ++battle) {
          // The board laid for what a condition asks beyond the battle, only for an effect whose
          // condition held at none of its events on the others.
          if (battle >= 3 * Inspection::kPlayedBattles && step != Inspection::BattleStep::kEvent) {
            break;
          }
          Inspection control(database, StandardScripts(), kMoveBoard.seed, DUEL_MODE_MR4);
          for (const std::string& fault :
               control.InARealBattle(script, kMoveBoard, only, battle, Befalls::kNothing, false,
                                     Movers::kBoth, itself)) {
            fail(script.code, fault);
          }
          if (!itself) effects = control.EffectCount();
          if (!control.AnswersABattle()) break;
          answers = true;
          free_chain = control.FreeChain();
          activated = activated || control.ActivatedInTheBattle();
          step = std::max(step, control.StepInTheBattle());
          if (control.ResolvedInTheBattle()) {
            played = battle;
            self_fights = itself;
          }
        }
        if (played || !answers) break;
      }
      if (!answers) continue;
      // An activation that any window offers and that no battle played resolves reads no battle
      // here.
      if (free_chain && !played) continue;
      if (free_chain) {
        ++free_resolved;
      } else {
        ++answering;
      }
      const std::string effect =
          "c" + std::to_string(script.code) + " effect " + std::to_string(only + 1);
      if (!played) {
        constexpr const char* kWhys[] = {
            ": no event of its kind came in the battles played",
            ": its condition held at none of its events in the battles played",
            ": its condition held, but its cost's or target's probe failed",
            ": its condition and probes held, but it was not activated"};
        unreached.push_back(effect + (activated ? ": activated, but it never resolved"
                                                : kWhys[static_cast<int>(step)]));
        continue;
      }
      if (!free_chain) ++resolved;
      bool ran = false;
      for (Movers movers : {Movers::kBoth, Movers::kAttacker, Movers::kTarget}) {
        Inspection moved(database, StandardScripts(), kMoveBoard.seed, DUEL_MODE_MR4);
        for (const std::string& fault :
             moved.InARealBattle(script, kMoveBoard, only, *played, move.befalls, move.in_chain,
                                 movers, self_fights, move.earlier)) {
          fail(script.code, fault);
        }
        ran = ran || moved.ActivatedInTheBattle();
      }
      if (ran && !free_chain) ++judged;
    }
  }
  std::printf(
      "played battle answers: %zu effects answer a battle, %zu resolved in a battle played "
      "through, %zu were activated once the battle's cards moved; not reached:\n",
      answering, resolved, judged);
  for (const std::string& line : unreached) std::printf("  %s\n", line.c_str());
  std::printf(
      "activations that any window offers, resolved in a battle played through and judged there as "
      "its answers: %zu; one that none of the battles resolves is not listed\n",
      free_resolved);
  std::printf("still to mend:\n");
  for (const ToMend& card : kPlayedBattleFaultsToMend) {
    if (card.code != 0) std::printf("  c%s: %s\n", std::to_string(card.code).c_str(), card.what);
  }
  for (const std::string& line : to_mend) std::printf("  %s\n", line.c_str());
  std::printf(
      "once the card itself left the battle, beyond reach here: a quick effect of a monster's that "
      "a "
      "battle of another monster's resolves, which is not played again with the card fighting\n");
  PrintLeftTheBattleToMend(left_to_mend);
  if (!move.earlier) return;
  std::printf("still to mend, once a card left the battle before the event answered:\n");
  for (const ToMend& card : kLeftBeforeTheEventToMend) {
    if (card.code != 0) std::printf("  c%s: %s\n", std::to_string(card.code).c_str(), card.what);
  }
  for (const std::string& line : earlier_to_mend) std::printf("  %s\n", line.c_str());
}

INSTANTIATE_TEST_SUITE_P(WellFormed, PlayedBattles, testing::ValuesIn(kPlayedMoves));

// The places that an activated effect's cards move on to once it has been activated and before it
// resolves, and the player who moves them, or, by `taken`, the opponent taking those on the field.
struct LaterMoveOfActivation {
  Location to;
  Player by;
  Inspection::Taken taken = Inspection::Taken::kNone;
};
constexpr LaterMoveOfActivation kLaterMovesOfActivations[] = {
    {LOCATION_HAND, PLAYER_1},
    {LOCATION_GRAVE, PLAYER_0},
    {LOCATION_REMOVED, PLAYER_1},
    {LOCATION_MZONE, PLAYER_1},
    {LOCATION_MZONE, PLAYER_1, Inspection::Taken::kItself},
    {LOCATION_MZONE, PLAYER_1, Inspection::Taken::kOthers},
};

class LaterMovesOfActivations : public testing::TestWithParam<LaterMoveOfActivation> {};

TEST_P(LaterMovesOfActivations, EveryActivationReadsOnlyWhatItsCardsStillKnow) {
  const auto database = script_board::BundledDatabase();
  const LaterMoveOfActivation& move = GetParam();
  using Reach = Inspection::Reach;
  std::size_t activated = 0;
  std::size_t ran = 0;
  std::vector<std::string> unreached;
  for (const ScriptEntry& script : BundledScripts()) {
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      Inspection inspection(database, StandardScripts(), kMoveBoard.seed, DUEL_MODE_MR4);
      for (const std::string& fault :
           inspection.AfterAnActivation(script, kMoveBoard, only, move.to, move.by, move.taken)) {
        ADD_FAILURE() << "c" << script.code << ": " << fault;
      }
      effects = inspection.EffectCount();
      if (inspection.Reached() == Reach::kNoAnswer) continue;
      ++activated;
      if (inspection.Reached() == Reach::kRan) {
        ++ran;
      } else {
        unreached.push_back("c" + std::to_string(script.code) + " effect " +
                            std::to_string(only + 1) + ": " + inspection.Why());
      }
    }
  }
  std::cout << "Of " << activated << " activated effects, " << ran
            << " met their condition and probes and went on to their cost, target and operation;"
               " not reached:\n";
  for (const std::string& line : unreached) std::cout << "  " << line << "\n";
}

INSTANTIATE_TEST_SUITE_P(WellFormed, LaterMovesOfActivations,
                         testing::ValuesIn(kLaterMovesOfActivations));

// Two copies of every activated effect that marks a card for an effect of its own to come, acting
// on one card, the second after that card left and came back, or went back where the first found
// it.
class TwoCopies : public testing::TestWithParam<bool> {};

TEST_P(TwoCopies, EveryLaterEffectActsOnlyOnTheCardThatItsOwnCopyMarked) {
  const auto database = script_board::BundledDatabase();
  for (const ScriptEntry& script : BundledScripts()) {
    std::size_t effects = 1;
    for (std::size_t only = 0; only < effects; ++only) {
      Inspection inspection(database, StandardScripts(), kTwinBoard.seed);
      for (const std::string& fault : inspection.OfTwoCopies(script, only, GetParam())) {
        ADD_FAILURE() << "c" << script.code << ": " << fault;
      }
      effects = inspection.EffectCount();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WellFormed, TwoCopies, testing::Bool());

// The selections that need a state of their own, each run over its board once that is laid.
TEST(WellFormed, EverySelectionThatNeedsAStateAnswersALargePool) {
  const auto database = script_board::BundledDatabase();
  for (const PoolState& state : PoolStates()) {
    const Layout& layout = kLayouts[state.board];
    const auto scripts = BundledScripts();
    const auto script = std::ranges::find(scripts, state.card, &ScriptEntry::code);
    ASSERT_NE(script, scripts.end()) << "c" << state.card << " has no script";
    Inspection inspection(database, StandardScripts(), state.seed ? state.seed : layout.seed);
    const Faults faults = inspection.OfLargePool(*script, layout, state.effect - 1, &state);
    EXPECT_GE(inspection.EffectCount(), std::size_t(state.effect)) << "c" << state.card;
    for (const std::string& fault : faults) ADD_FAILURE() << "c" << state.card << ": " << fault;
  }
}

}  // namespace

std::vector<PoolState>& PoolStates() {
  static std::vector<PoolState> states;
  return states;
}

bool RegisterPoolStates(std::vector<PoolState> states) {
  for (PoolState& state : states) PoolStates().push_back(std::move(state));
  return true;
}
