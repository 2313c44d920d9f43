// The cards that an answer found at its event, once they have come back a new card or gone on
// elsewhere. An answer that negates an activation and then destroys or moves the activated card
// leaves alone one that went to the hand, or was banished and put back, while the negation waited:
// the negation may still resolve, but the card is no longer the one that activated. A trigger that
// targets its event's cards takes none that an earlier link's cost banished and put back before
// the trigger's link was made: it is a new card, which the event did not bring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "chain_links.h"
#include "game.h"
#include "random_player.h"
#include "script_board.h"
#include "turn/turn.h"
#include "zones/piles.h"

namespace {

constexpr EffectType kTriggers = EFFECT_TYPE_TRIGGER_O | EFFECT_TYPE_TRIGGER_F;
constexpr EffectType kAnswersALink =
    EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F | EFFECT_TYPE_ACTIVATE | kTriggers;
// What a negation may do to the activated card beside negating it.
constexpr Category kMoves = CATEGORY_DESTROY | CATEGORY_REMOVE | CATEGORY_TOHAND | CATEGORY_TODECK |
                            CATEGORY_TOGRAVE | CATEGORY_RELEASE | CATEGORY_TOEXTRA;
constexpr Category kNegations = CATEGORY_NEGATE | CATEGORY_DISABLE;

// What befalls a card while a link that found it waits, or before that link is made.
enum class Befalls { kNothing, kSentToHand, kBanishedAndReturned };

const char* NameOf(Befalls befalls) {
  switch (befalls) {
    case Befalls::kSentToHand:
      return "sent to the hand";
    case Befalls::kBanishedAndReturned:
      return "banished and put back";
    default:
      return "left alone";
  }
}

// Banished and put back where it was: on the field by a temporary banishment, in the Graveyard or
// in banishment by a move away and back. It is a new card then.
void BanishAndPutBack(Card card) {
  if (card.IsLocation(LOCATION_ONFIELD)) {
    Duel::Remove(card, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
    Duel::ReturnToField(card);
  } else if (card.IsLocation(LOCATION_GRAVE)) {
    Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
    Duel::SendtoGrave(card, REASON_EFFECT | REASON_RETURN);
  } else if (card.IsLocation(LOCATION_REMOVED)) {
    Duel::SendtoGrave(card, REASON_EFFECT);
    Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
  }
}

bool Befall(Card card, Befalls befalls) {
  const int id = card->real_field_id;
  const Location was = card.GetLocation();
  switch (befalls) {
    case Befalls::kSentToHand:
      if (card.IsLocation(LOCATION_HAND)) return false;
      Duel::SendtoHand(card, REASON_EFFECT);
      return card.IsLocation(LOCATION_HAND);
    case Befalls::kBanishedAndReturned:
      BanishAndPutBack(card);
      return card->real_field_id != id && card.IsLocation(was);
    default:
      return true;
  }
}

const char* PlaceOf(Location location) {
  switch (location) {
    case LOCATION_HAND:
      return "the hand";
    case LOCATION_DECK:
      return "the Deck";
    case LOCATION_EXTRA:
      return "the Extra Deck";
    case LOCATION_GRAVE:
      return "the Graveyard";
    case LOCATION_REMOVED:
      return "banishment";
    case LOCATION_MZONE:
      return "the Monster Zone";
    case LOCATION_SZONE:
      return "the Spell & Trap Zone";
    default:
      return "elsewhere";
  }
}

// Where a card is, and which card it is there.
struct Whereabouts {
  Location location;
  int field_id;
  static Whereabouts Of(Card card) { return {card.GetLocation(), card->real_field_id}; }
  bool operator==(const Whereabouts&) const = default;
};

// Choices at will, but for a card that is passed over wherever another can be chosen: an effect
// that moves it then does so by what its words say of that card, not by a chance choice.
class Avoiding : public runner::RandomPlayer {
 public:
  using RandomPlayer::RandomPlayer;
  Card avoided;

 protected:
  int Weight(const engine::Question& question, const engine::Option& option) override {
    if (avoided && option.card == avoided) return 1;
    return avoided && option.card ? kUsualWeight * 1000 : RandomPlayer::Weight(question, option);
  }
};

// The duel of one effect of one card, with a few plain cards of both players to pay costs with,
// and its links put on the chain by hand, as the engine puts them.
class Answering : public engine::Observer {
 public:
  Answering(const engine::CardDatabase& database, ScriptSet scripts, Player turn_player)
      : players_(runner::Dice(7, 0)),
        duel_({.flags = DUEL_MODE_MR5}, database, scripts, players_, *this) {
    engine::StartInMainPhase(turn_player, turn_player == PLAYER_0 ? 3 : 4);
  }

  // The card's effect `only` (in order of creation), or none where it has no such effect.
  Effect Load(Passcode code, std::size_t only) {
    first_effect_ = duel_.effects.size();
    card_ = duel_.NewCard(PLAYER_0, code);
    effect_count_ = duel_.effects.size() - first_effect_;
    return At(only);
  }
  Effect At(std::size_t only) {
    if (only >= effect_count_) return {};
    const Effect effect(&duel_.effects[first_effect_ + only]);
    return effect->id == 0 || effect->is_flag ? Effect() : effect;
  }
  std::size_t EffectCount() const { return effect_count_; }
  Card TheCard() const { return card_; }

  // Lays the card where its effect is used from, and plain cards of its likeness around it: in
  // both players' hands, Decks and Graveyards, two monsters on each field (the player's first of
  // every kind, race and Attribute), and an Xyz Monster's materials. False where the effect is used
  // from no place that is laid.
  bool LayOut(Effect effect) {
    const auto likeness = script_board::Likeness::Of(card_);
    for (Player side : BOTH_PLAYERS) {
      const auto lay = [&](Location location, int count) {
        for (int i = 0; i < count; ++i) Plain(side, location, likeness, i);
      };
      lay(LOCATION_HAND, 4);
      lay(LOCATION_DECK, 10);
      lay(LOCATION_GRAVE, 4);
      lay(LOCATION_REMOVED, 2);
      if (side == PLAYER_0) {
        Lay(duel_.NewCard(side, {.code = next_plain_++,
                                 .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION | TYPE_SYNCHRO |
                                         TYPE_XYZ | TYPE_RITUAL,
                                 .setcodes = likeness.archetypes,
                                 .attribute = ATTRIBUTE_ALL,
                                 .race = RACE_ALL,
                                 .level = likeness.level,
                                 .attack = 2000,
                                 .defense = 2000}),
            side, LOCATION_MZONE);
      }
      lay(LOCATION_MZONE, side == PLAYER_0 ? 1 : 2);
    }
    for (Passcode code : script_board::KinOf(duel_, card_, 1, 1, 8)) {
      duel_.LayOut(duel_.NewCard(PLAYER_0, code),
                   {PLAYER_0, LOCATION_DECK, engine::kOnTop, POS_FACEDOWN_DEFENSE});
    }
    script_board::LayExtraDeck(duel_, card_);
    // An Equip Spell on the player's first monster, and a face-up Continuous Trap, for the costs
    // that send cards the player controls away.
    const Group monsters = Duel::GetFieldGroup(PLAYER_0, LOCATION_MZONE, LOCATION_NONE);
    const Passcode equip = next_plain_++;
    const Card equip_card =
        Lay(duel_.NewCard(PLAYER_0, script_board::PlainCard(equip, TYPE_SPELL | TYPE_EQUIP,
                                                            Passcode(0), likeness, false, 0)),
            PLAYER_0, LOCATION_SZONE);
    {
      const Effect by = Effect::CreateEffect(equip_card).SetType(EFFECT_TYPE_ACTIVATE);
      engine::Acting acting(by, PLAYER_0);
      Duel::Equip(PLAYER_0, equip_card, monsters.GetFirst());
    }
    const Passcode trap = next_plain_++;
    Lay(duel_.NewCard(PLAYER_0, script_board::PlainCard(trap, TYPE_TRAP | TYPE_CONTINUOUS,
                                                        Passcode(0), likeness, false, 0)),
        PLAYER_0, LOCATION_SZONE);
    const Location range = effect->type & EFFECT_TYPE_ACTIVATE ? LOCATION_SZONE : effect->range;
    if (card_.IsMonster() && range & LOCATION_MZONE) {
      Lay(card_, PLAYER_0, LOCATION_MZONE);
      if (card_->printed.type & TYPE_XYZ) {
        Group materials;
        for (int i = 0; i < 3; ++i) materials.AddCard(Plain(PLAYER_0, LOCATION_GRAVE, likeness, i));
        Duel::Overlay(card_, materials);
      }
    } else if (!card_.IsMonster() && range & LOCATION_SZONE) {
      const bool set = effect->type & EFFECT_TYPE_ACTIVATE && !card_.IsType(TYPE_FIELD);
      const Location location = card_.IsType(TYPE_FIELD) ? LOCATION_FZONE : LOCATION_SZONE;
      duel_.LayOut(card_,
                   {PLAYER_0, location == LOCATION_FZONE ? LOCATION_SZONE : location,
                    location == LOCATION_FZONE ? engine::kFieldZone : Free(PLAYER_0, location),
                    set ? POS_FACEDOWN : POS_FACEUP});
      engine::NoteWriteTo(card_);
      card_->status &= ~STATUS_SET_TURN;  // Set on an earlier turn
    } else if (range & LOCATION_HAND) {
      Lay(card_, PLAYER_0, LOCATION_HAND);
    } else if (range & LOCATION_GRAVE) {
      Lay(card_, PLAYER_0, LOCATION_GRAVE);
    } else {
      return false;
    }
    engine::RefreshNegationAndGrants();
    return true;
  }

  Card Plain(Player side, Location location, const script_board::Likeness& likeness, int i) {
    const Passcode code = next_plain_++;
    CardType type = script_board::PlainMonsterType(code);
    if (location & (LOCATION_HAND | LOCATION_DECK) && i % 4 == 3) {
      type = i % 8 == 3 ? TYPE_SPELL : TYPE_TRAP;
    }
    const int level = i % 2 == 0 ? likeness.level : 1 + i % 12;
    return Lay(duel_.NewCard(side, script_board::PlainCard(code, type, Passcode(0), likeness,
                                                           i % 2 == 1, level)),
               side, location);
  }

  // A plain monster of every race and Attribute, of the card's archetypes, at `level`.
  Card Wild(Player side, int level) { return duel_.NewCard(side, WildData(level)); }
  PrintedData WildData(int level) {
    const auto likeness = script_board::Likeness::Of(card_);
    return {.code = next_plain_++,
            .type = TYPE_MONSTER | TYPE_EFFECT,
            .setcodes = likeness.archetypes,
            .attribute = ATTRIBUTE_ALL,
            .race = RACE_ALL,
            .level = level,
            .attack = 1500,
            .defense = 1000};
  }

  Card Lay(Card card, Player side, Location location) {
    const bool hidden = location & (LOCATION_HAND | LOCATION_DECK | LOCATION_EXTRA);
    const Position position = hidden                       ? POS_FACEDOWN_DEFENSE
                              : location == LOCATION_MZONE ? POS_FACEUP_ATTACK
                                                           : POS_FACEUP;
    const int zone = Free(side, location);
    if (location & LOCATION_ONFIELD && zone < 0) return Card();
    duel_.LayOut(card, {side, location, zone, position});
    return card;
  }

  // The first free Main Monster Zone or Spell & Trap Zone, or -1; the top of a pile.
  static int Free(Player side, Location location) {
    if (!(location & LOCATION_ONFIELD)) return engine::kOnTop;
    for (int sequence = 0; sequence < 5; ++sequence) {
      if (!Duel::GetFieldCard(side, location, sequence)) return sequence;
    }
    return -1;
  }

  // Puts a link of the call's effect on the chain, its card related to it, and asks its probes
  // there, as the engine asks them; where they pass, and unless `probes_only`, carries out its
  // cost and target. A link whose probes failed, or that only asked them, is taken off again.
  bool Join(const Call& call, bool probes_only = false) {
    engine::ChainLink& link = duel_.chain.links.emplace_back();
    link.info.chain_id = engine::NewChainId();
    link.info.triggering_effect = call.e;
    link.info.triggering_player = call.tp;
    link.info.triggering = CardSnapshot::Of(call.c);
    link.card = call.c;
    link.event = script_board::EventOf(call, static_cast<EventCode>(call.e->code.value));
    engine::Relate(call.c, link);
    bool passes = true;
    for (const Callback* probe : {&call.e->cost, &call.e->target}) {
      if (probe->IsFunction() && !engine::PassesPresent(*probe, call.AsProbe())) passes = false;
    }
    if (!passes || probes_only) {
      Drop();
      return passes;
    }
    for (const Callback* step : {&call.e->cost, &call.e->target}) {
      if (step->IsFunction()) engine::Perform(*step, call);
    }
    duel_.chain.links.back().complete = true;
    return !engine::HasEnded();
  }

  void Drop() {
    engine::EndRelations(duel_.chain.links.back());
    duel_.chain.links.pop_back();
  }

  static bool Holds(const Call& call) {
    return !call.e->condition.IsFunction() || engine::PassesPresent(call.e->condition, call);
  }

  engine::ChainLink& Top() { return duel_.chain.links.back(); }

  void Resolve(const Call& call) {
    if (call.e->operation.IsFunction()) engine::Perform(call.e->operation, call);
  }

  void Clear() {
    while (!duel_.chain.links.empty()) Drop();
  }

  engine::Game& duel() { return duel_; }
  void Avoid(Card card) { players_.avoided = card; }

 private:
  Avoiding players_;
  engine::Game duel_;
  Card card_;
  std::size_t first_effect_ = 0;
  std::size_t effect_count_ = 0;
  Passcode next_plain_ = script_board::kFirstPlainCode;
};

// The effects of the card (in order of creation) that are of the kind.
std::vector<std::size_t> EffectsThat(const engine::CardDatabase& database,
                                     const ScriptEntry& script, bool (*kind)(Effect)) {
  if (!database.Find(script.code)) return {};
  Answering duel(database, StandardScripts(), PLAYER_0);
  duel.Load(script.code, 0);
  std::vector<std::size_t> found;
  for (std::size_t only = 0; only < duel.EffectCount(); ++only) {
    if (const Effect effect = duel.At(only); effect && kind(effect)) found.push_back(only);
  }
  return found;
}

// ======== Negations that move the activated card

// The activation of the opponent's that a negation answers: a monster's quick effect on the field,
// in the hand or in the Graveyard, or a Spell's or Trap's activation, aimed at the player's first
// monster (one of every kind, race and Attribute), at a face-up Spell or Trap of the player's, or
// at the card itself, and declaring every category, so that a condition that asks what the
// activation would do finds it.
enum class Aim { kMonster, kSpellOrTrap, kTheCard };
struct Cause {
  const char* name;
  CardType type;
  Location location;
  Aim aim = Aim::kMonster;
};
constexpr Cause kCauses[] = {
    {"a monster's effect on the field", TYPE_MONSTER | TYPE_EFFECT, LOCATION_MZONE},
    {"a monster's effect on the field, at a Spell or Trap", TYPE_MONSTER | TYPE_EFFECT,
     LOCATION_MZONE, Aim::kSpellOrTrap},
    {"a monster's effect on the field, at the card", TYPE_MONSTER | TYPE_EFFECT, LOCATION_MZONE,
     Aim::kTheCard},
    {"a monster's effect in the hand", TYPE_MONSTER | TYPE_EFFECT, LOCATION_HAND},
    {"a monster's effect in the Graveyard", TYPE_MONSTER | TYPE_EFFECT, LOCATION_GRAVE},
    {"a Spell Card's activation", TYPE_SPELL, LOCATION_SZONE},
    {"a Spell Card's activation, at a Spell or Trap", TYPE_SPELL, LOCATION_SZONE,
     Aim::kSpellOrTrap},
    {"a Spell Card's activation, at the card", TYPE_SPELL, LOCATION_SZONE, Aim::kTheCard},
    {"a Continuous Spell Card's activation", TYPE_SPELL | TYPE_CONTINUOUS, LOCATION_SZONE},
    {"a Trap Card's activation", TYPE_TRAP, LOCATION_SZONE},
    {"a Trap Card's activation, at a Spell or Trap", TYPE_TRAP, LOCATION_SZONE, Aim::kSpellOrTrap},
    {"a Trap Card's activation, at the card", TYPE_TRAP, LOCATION_SZONE, Aim::kTheCard},
    {"a Continuous Trap Card's activation", TYPE_TRAP | TYPE_CONTINUOUS, LOCATION_SZONE},
};

bool NegatesAndMoves(Effect effect) {
  return effect->code == EVENT_CHAINING && effect->type & kAnswersALink &&
         effect->category & kNegations && effect->category & kMoves;
}

// How one play of a negation went.
enum class Played { kNotLaid, kUnmet, kLeftAlone, kMovedIt, kMovedTheCardThatLeft };

struct NegationPlay {
  Played played = Played::kNotLaid;
  std::string board;
  std::string where;
};

// The negation of the card's effect `only`, played on the `cause`'s activation in `turn_player`'s
// turn: the activated card befalls what `befalls` says once the negation's link is made, and the
// negation then resolves.
NegationPlay PlayNegation(const engine::CardDatabase& database, const ScriptEntry& script,
                          std::size_t only, const Cause& cause, Player turn_player,
                          Befalls befalls) {
  NegationPlay play;
  Answering duel(database, StandardScripts(), turn_player);
  const Effect chosen = duel.Load(script.code, only);
  if (!chosen || !NegatesAndMoves(chosen) || !duel.LayOut(chosen)) return play;
  const Card card = duel.TheCard();
  if (cause.aim == Aim::kTheCard && !card.IsLocation(LOCATION_ONFIELD)) return play;
  const Location aimed_place = cause.aim == Aim::kSpellOrTrap ? LOCATION_SZONE : LOCATION_MZONE;
  const Group mine = Duel::GetFieldGroup(PLAYER_0, aimed_place, LOCATION_NONE) - card;
  const Group aimed_at = cause.aim == Aim::kTheCard ? Group(card) : Group(mine.GetFirst());
  Card behind = cause.type & TYPE_MONSTER
                    ? duel.Wild(PLAYER_1, 4)
                    : duel.duel().NewCard(PLAYER_1, {.code = 990900001, .type = cause.type});
  if (!duel.Lay(behind, PLAYER_1, cause.location)) return play;
  duel.Avoid(behind);
  engine::RefreshNegationAndGrants();
  Effect effect =
      Effect::CreateEffect(behind)
          .SetType(cause.type & TYPE_MONSTER ? EFFECT_TYPE_QUICK_O : EFFECT_TYPE_ACTIVATE)
          .SetCode(EVENT_FREE_CHAIN)
          .SetProperty(EFFECT_FLAG_CARD_TARGET)
          .SetCategory(Category(0xFFFFFFFFu))
          .SetTarget([aimed_at](const Call& call) {
            if (call.IsProbe()) return true;
            Duel::SetTargetCard(aimed_at);
            for (Category category : {CATEGORY_DESTROY, CATEGORY_REMOVE, CATEGORY_TOHAND,
                                      CATEGORY_TOGRAVE, CATEGORY_TODECK, CATEGORY_CONTROL,
                                      CATEGORY_DISABLE, CATEGORY_POSITION, CATEGORY_ATKCHANGE}) {
              Duel::SetOperationInfo(category, TheCards(aimed_at));
            }
            Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                   {.count = 1, .player = call.tp, .param = LOCATION_DECK});
            Duel::SetOperationInfo(CATEGORY_DRAW, {.player = call.tp, .param = 1});
            Duel::SetOperationInfo(CATEGORY_DAMAGE, {.player = call.tp.Opponent(), .param = 1000});
            return true;
          })
          .SetOperation([](const Call&) {});
  if (cause.type & TYPE_MONSTER) effect.SetRange(cause.location);
  const Call cause_call = {.e = effect, .tp = PLAYER_1, .c = behind};
  if (!duel.Join(cause_call)) return play;
  play.played = Played::kUnmet;
  const Call call = script_board::Heard({.e = chosen,
                                         .tp = PLAYER_0,
                                         .eg = Group(behind),
                                         .ep = PLAYER_1,
                                         .ev = 1,
                                         .re = effect,
                                         .r = REASON_EFFECT,
                                         .rp = PLAYER_1,
                                         .c = card});
  play.board = std::string(cause.name) +
               (turn_player == PLAYER_0 ? ", in its player's turn" : ", in the opponent's turn");
  if (!Answering::Holds(call) || !duel.Join(call)) {
    duel.Clear();
    return play;
  }
  if (!Befall(behind, befalls)) {
    duel.Clear();
    play.played = Played::kNotLaid;
    return play;
  }
  const Whereabouts was = Whereabouts::Of(behind);
  duel.Resolve(call);
  const Whereabouts now = Whereabouts::Of(behind);
  play.played = now == was                     ? Played::kLeftAlone
                : befalls == Befalls::kNothing ? Played::kMovedIt
                                               : Played::kMovedTheCardThatLeft;
  if (now != was) {
    play.where =
        std::string("it went from ") + PlaceOf(was.location) + " to " + PlaceOf(now.location);
  }
  duel.Clear();
  return play;
}

// The cards whose negations still move an activated card that left while they waited, with what
// each does: listed in the output, not failed, until they are mended.
struct ToMend {
  Passcode code;
  const char* what;
};
constexpr ToMend kNegationsToMend[] = {
    {0, ""},  // none is left to mend
};

// The cards whose words move the activated card by another part of their operation than the
// negation's own move, wherever it went: listed in the output, not failed.
constexpr ToMend kMovedByOtherWords[] = {
    {29735721,
     "it sends every card with the negated Spell's name in the opponent's hand and Deck to the "
     "Graveyard, and so the Spell itself once it went back to the hand; the negation's destruction "
     "leaves it alone there"},
};

bool Listed(std::span<const ToMend> cards, Passcode code) {
  return std::ranges::find(cards, code, &ToMend::code) != cards.end();
}

void PrintList(const char* title, std::span<const ToMend> cards) {
  std::printf("%s\n", title);
  for (const ToMend& card : cards) {
    if (card.code != 0) std::printf("  c%s: %s\n", std::to_string(card.code).c_str(), card.what);
  }
}

// What the listed cards did on the boards played, where they did it.
void PrintMet(const std::vector<std::string>& met) {
  if (met.empty()) return;
  std::printf("what the listed cards did here:\n");
  for (const std::string& line : met) std::printf("  %s\n", line.c_str());
}

TEST(AnsweredCards, NoNegationMovesTheActivatedCardOnceItLeftWhileTheNegationWaited) {
  const auto database = script_board::BundledDatabase();
  std::size_t negations = 0, reached = 0;
  std::vector<std::string> unreached, listed;
  for (const ScriptEntry& script : BundledScripts()) {
    for (std::size_t only : EffectsThat(database, script, NegatesAndMoves)) {
      // The first board on which the negation, left alone, moves the activated card.
      const Cause* met = nullptr;
      Player met_turn = PLAYER_0;
      bool laid = false;
      for (const Cause& cause : kCauses) {
        for (Player turn_player : {PLAYER_1, PLAYER_0}) {
          const NegationPlay play =
              PlayNegation(database, script, only, cause, turn_player, Befalls::kNothing);
          laid = laid || play.played != Played::kNotLaid;
          if (play.played == Played::kMovedIt) {
            met = &cause;
            met_turn = turn_player;
            break;
          }
        }
        if (met || !laid) break;
      }
      if (!laid) continue;
      ++negations;
      const std::string subject =
          "c" + std::to_string(script.code) + " effect " + std::to_string(only + 1);
      if (!met) {
        unreached.push_back(subject);
        continue;
      }
      ++reached;
      for (Befalls befalls : {Befalls::kSentToHand, Befalls::kBanishedAndReturned}) {
        const NegationPlay play = PlayNegation(database, script, only, *met, met_turn, befalls);
        if (play.played != Played::kMovedTheCardThatLeft) continue;
        const std::string fault =
            subject + ", answering " + play.board + ": the activated card, " + NameOf(befalls) +
            " while the negation waited, was moved all the same (" + play.where + ")";
        if (Listed(kNegationsToMend, script.code) || Listed(kMovedByOtherWords, script.code)) {
          listed.push_back(fault);
        } else {
          ADD_FAILURE() << fault;
        }
      }
    }
  }
  std::printf(
      "negations that also move the activated card: %zu effects, %zu of them played to the "
      "move; not reached (no laid activation meets their condition and cost, or they leave it "
      "in place):\n",
      negations, reached);
  for (const std::string& line : unreached) std::printf("  %s\n", line.c_str());
  PrintList("still to mend, a negation that moves the card that left while it waited:",
            kNegationsToMend);
  PrintList("moved by other words of their text, not by the negation:", kMovedByOtherWords);
  PrintMet(listed);
}

// ======== Triggers that target their event's cards

// The events of cards that stay where the event left them, there to be banished and put back.
struct MoveEvent {
  EventCode code;
  Location at;
  Reason reason;
};
constexpr MoveEvent kMoveEvents[] = {
    {EVENT_SUMMON_SUCCESS, LOCATION_MZONE, REASON_SUMMON},
    {EVENT_FLIP_SUMMON_SUCCESS, LOCATION_MZONE, REASON_SUMMON},
    {EVENT_SPSUMMON_SUCCESS, LOCATION_MZONE, REASON_SUMMON},
    {EVENT_CONTROL_CHANGED, LOCATION_MZONE, REASON_EFFECT},
    {EVENT_TO_GRAVE, LOCATION_GRAVE, REASON_EFFECT | REASON_DESTROY},
    {EVENT_DESTROYED, LOCATION_GRAVE, REASON_EFFECT | REASON_DESTROY},
    {EVENT_RELEASE, LOCATION_GRAVE, REASON_EFFECT | REASON_RELEASE},
    {EVENT_DISCARD, LOCATION_GRAVE, REASON_EFFECT | REASON_DISCARD},
    {EVENT_LEAVE_FIELD, LOCATION_GRAVE, REASON_EFFECT | REASON_DESTROY},
    {EVENT_REMOVE, LOCATION_REMOVED, REASON_EFFECT},
};

const MoveEvent* MoveEventOf(Effect effect) {
  const auto found =
      std::ranges::find(kMoveEvents, static_cast<EventCode>(effect->code.value), &MoveEvent::code);
  return found == std::end(kMoveEvents) ? nullptr : &*found;
}

// A trigger of another card's (or an activation) that answers such an event.
bool AnswersAMoveOfOthers(Effect effect) {
  return effect->type & (kTriggers | EFFECT_TYPE_ACTIVATE) &&
         !(effect->type & EFFECT_TYPE_SINGLE) && MoveEventOf(effect);
}

enum class Taken { kNotLaid, kUnmet, kPassedOver, kLeftAlone, kTookTheNewCard };

struct TriggerPlay {
  Taken taken = Taken::kNotLaid;
  std::string board;
};

// The card's effect `only`, answering an event of one card: one of the card's kin, or a plain
// monster of every race and Attribute at each Level, of either player's, moved by either player,
// is tried in turn until the condition and probes pass for it. Beside it lies its twin, a card of
// the same data in the same place that the event did not move. The event's card is then banished
// and put back, or sent to the hand, as an earlier link's cost would, and the link is made: it may
// take that card as its target only where it takes the twin as well, or would (a target that is
// any such card).
TriggerPlay PlayTrigger(const engine::CardDatabase& database, const ScriptEntry& script,
                        std::size_t only, Player turn_player, Befalls befalls) {
  TriggerPlay play;
  Answering duel(database, StandardScripts(), turn_player);
  const Effect chosen = duel.Load(script.code, only);
  if (!chosen || !AnswersAMoveOfOthers(chosen) || !duel.LayOut(chosen)) return play;
  const MoveEvent& event = *MoveEventOf(chosen);
  const Card card = duel.TheCard();
  play.taken = Taken::kUnmet;
  std::vector<PrintedData> kinds;
  for (Passcode code : script_board::KinOf(duel.duel(), card, 1, 1, 12)) {
    kinds.push_back(*duel.duel().database.Find(code));
  }
  for (int level = 1; level <= 12; ++level) kinds.push_back(duel.WildData(level));
  // And one of every kind at each Level, for a condition that asks of a summon from the Extra
  // Deck, a Ritual or a Tuner.
  for (int level = 1; level <= 12; ++level) {
    PrintedData every = duel.WildData(level);
    every.type |= TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_LINK | TYPE_RITUAL | TYPE_TUNER |
                  TYPE_PENDULUM;
    kinds.push_back(every);
  }
  // A destruction by battle as well as by an effect, for a condition that asks which.
  std::vector<Reason> reasons = {event.reason};
  if (event.reason & REASON_DESTROY) reasons.push_back(REASON_BATTLE | REASON_DESTROY);
  std::vector<std::pair<PrintedData, Reason>> trials;
  for (Reason reason : reasons) {
    for (const PrintedData& kind : kinds) trials.emplace_back(kind, reason);
  }
  const Card mover = duel.Lay(duel.Wild(PLAYER_1, 4), PLAYER_1, LOCATION_GRAVE);
  for (Player side : {PLAYER_1, PLAYER_0}) {
    for (Player by : {PLAYER_1, PLAYER_0}) {
      const Effect cause = Effect::CreateEffect(mover).SetType(EFFECT_TYPE_IGNITION);
      for (const auto& [kind, reason] : trials) {
        if (event.at == LOCATION_MZONE && !(kind.type & TYPE_MONSTER)) continue;
        const Card moved = duel.Lay(duel.duel().NewCard(side, kind), side, event.at);
        if (!moved) return play;
        script_board::GiveAPast(moved, by, cause, Card(), {});
        engine::NoteWriteTo(moved);
        moved->cause.reason = reason;
        engine::RefreshNegationAndGrants();
        const Call tried = script_board::Heard({.e = chosen,
                                                .tp = PLAYER_0,
                                                .eg = Group(moved),
                                                .ep = by,
                                                .re = cause,
                                                .r = reason,
                                                .rp = by,
                                                .c = card},
                                               true);
        if (!Answering::Holds(tried) || !duel.Join(tried, /*probes_only=*/true)) {
          duel.duel().LayOut(moved, {moved.GetOwner(), LOCATION_DECK, 0, POS_FACEDOWN_DEFENSE});
          continue;
        }
        // The board met: its event is heard anew, and the twin laid beside the card.
        const Card twin = duel.Lay(duel.duel().NewCard(side, kind), side, event.at);
        if (!twin) return play;
        script_board::GiveAPast(twin, by, cause, Card(), {});
        engine::RefreshNegationAndGrants();
        const Call call = script_board::Heard({.e = chosen,
                                               .tp = PLAYER_0,
                                               .eg = Group(moved),
                                               .ep = by,
                                               .re = cause,
                                               .r = reason,
                                               .rp = by,
                                               .c = card});
        if (!Answering::Holds(call)) return play;
        play.board =
            std::string("its event's card ") +
            (side == PLAYER_0 ? "of its player's" : "of the opponent's") + ", moved by " +
            (by == PLAYER_0 ? "its player" : "the opponent") +
            (turn_player == PLAYER_0 ? ", in its player's turn" : ", in the opponent's turn");
        const bool befell = Befall(moved, befalls);
        engine::RefreshNegationAndGrants();
        if (!befell) {
          play.taken = Taken::kNotLaid;
          return play;
        }
        // An activation's condition is asked once a player may act, after the earlier link.
        if (chosen->type & EFFECT_TYPE_ACTIVATE && !Answering::Holds(call)) {
          play.taken = Taken::kPassedOver;
          return play;
        }
        if (!duel.Join(call)) {
          duel.Clear();
          play.taken = engine::HasEnded() ? Taken::kUnmet : Taken::kPassedOver;
          return play;
        }
        const Group targets = duel.Top().info.target_cards.Clone();
        bool twin_is_a_target = targets.IsContains(twin);
        if (!twin_is_a_target && chosen->flags & EFFECT_FLAG_CARD_TARGET) {
          const Call test = {.e = chosen,
                             .tp = PLAYER_0,
                             .eg = call.eg,
                             .ep = call.ep,
                             .re = call.re,
                             .r = call.r,
                             .rp = call.rp,
                             .chk = 0,
                             .chkc = twin,
                             .c = card,
                             .event_id = call.event_id};
          twin_is_a_target = engine::PassesPresent(chosen->target, test);
        }
        play.taken = targets.IsContains(moved) && !twin_is_a_target ? Taken::kTookTheNewCard
                                                                    : Taken::kLeftAlone;
        duel.Clear();
        return play;
      }
    }
  }
  return play;
}

// The cards whose links take as their target an event's card that came back a new card before
// the link was made, with what each does: listed in the output, not failed, until they are mended.
constexpr ToMend kTriggersToMend[] = {
    {0, ""},  // none is left to mend
};

TEST(AnsweredCards, NoTriggerTargetsAnEventCardThatCameBackANewCardBeforeItsLink) {
  const auto database = script_board::BundledDatabase();
  std::size_t answers = 0, reached = 0;
  std::vector<std::string> listed;
  for (const ScriptEntry& script : BundledScripts()) {
    for (std::size_t only : EffectsThat(database, script, AnswersAMoveOfOthers)) {
      bool laid = false, met = false;
      for (Befalls befalls : {Befalls::kBanishedAndReturned, Befalls::kSentToHand}) {
        for (Player turn_player : {PLAYER_0, PLAYER_1}) {
          const TriggerPlay play = PlayTrigger(database, script, only, turn_player, befalls);
          if (play.taken == Taken::kNotLaid) break;
          laid = true;
          if (play.taken == Taken::kUnmet) continue;
          met = true;
          if (play.taken == Taken::kTookTheNewCard) {
            const std::string fault =
                "c" + std::to_string(script.code) + " effect " + std::to_string(only + 1) + ", " +
                play.board + ": its link took as its target the event's card, which an earlier " +
                "link's cost had " + NameOf(befalls) + ", a card that the event did not bring";
            if (Listed(kTriggersToMend, script.code)) {
              listed.push_back(fault);
            } else {
              ADD_FAILURE() << fault;
            }
          }
          break;
        }
        // Where no board meets the condition, none meets it for the other move either.
        if (!met) break;
      }
      answers += laid;
      reached += met;
    }
  }
  std::printf(
      "answers to a move of other cards: %zu effects, %zu of them met on a laid board and played "
      "with its event's card banished and put back, and sent to the hand, before their link; "
      "beyond reach: one whose condition no kin or plain monster of one event meets, and an "
      "answer to a move to the hand, where the card cannot be banished and put back unseen\n",
      answers, reached);
  PrintList("still to mend, a link that takes its event's card that came back a new card:",
            kTriggersToMend);
  PrintMet(listed);
}

// ======== Links that move their own card

// An activated effect of the card's that may move the card itself: a trigger on its own move, or
// an effect used from where the card lies, that destroys, banishes, sends, returns, Tributes or
// summons.
bool MayMoveItself(Effect effect) {
  if (!(effect->category & (kMoves | CATEGORY_SPECIAL_SUMMON))) return false;
  if (effect->type & kTriggers && effect->type & EFFECT_TYPE_SINGLE) return MoveEventOf(effect);
  return effect->type & (EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F | EFFECT_TYPE_IGNITION) &&
         !(effect->type & EFFECT_TYPE_SINGLE) &&
         (effect->code == EVENT_FREE_CHAIN || effect->code == EVENT_NONE);
}

// The card's effect `only` in `turn_player`'s turn: a trigger heard where its own move, made by
// `by`, left the card, or an effect used from where it lies. Once the link is made the card befalls
// what `befalls` says, and the link resolves, its choices passing over the card wherever they can.
void PlayOwn(const engine::CardDatabase& database, const ScriptEntry& script, std::size_t only,
             Player turn_player, Player by, Befalls befalls, NegationPlay& play) {
  Answering duel(database, StandardScripts(), turn_player);
  const Effect chosen = duel.Load(script.code, only);
  if (!chosen || !MayMoveItself(chosen)) return;
  const Card card = duel.TheCard();
  const MoveEvent* event = chosen->type & kTriggers ? MoveEventOf(chosen) : nullptr;
  if (!duel.LayOut(chosen) && !event) return;
  const Card mover = duel.Lay(duel.Wild(by, 4), by, LOCATION_GRAVE);
  const Effect cause = Effect::CreateEffect(mover).SetType(EFFECT_TYPE_IGNITION);
  if (event) {
    if (event->at == LOCATION_MZONE && !card.IsMonster()) return;
    if (!duel.Lay(card, PLAYER_0, event->at)) return;
    script_board::GiveAPast(card, by, cause, Card(), {});
    engine::NoteWriteTo(card);
    card->cause.reason = event->reason;
  }
  engine::RefreshNegationAndGrants();
  const Call call = script_board::Heard({.e = chosen,
                                         .tp = PLAYER_0,
                                         .eg = Group(card),
                                         .ep = by,
                                         .re = cause,
                                         .r = event ? event->reason : REASON_EFFECT,
                                         .rp = by,
                                         .c = card});
  play.played = Played::kUnmet;
  play.board = std::string(event ? "on its own move, made by " : "used, ") +
               (event ? (by == PLAYER_0 ? "its player" : "the opponent") : "") +
               (event ? ", " : "") +
               (turn_player == PLAYER_0 ? "in its player's turn" : "in the opponent's turn");
  if (!Answering::Holds(call) || !duel.Join(call)) {
    duel.Clear();
    return;
  }
  if (!Befall(card, befalls)) {
    duel.Clear();
    play.played = Played::kNotLaid;
    return;
  }
  const Whereabouts was = Whereabouts::Of(card);
  duel.Avoid(card);
  duel.Resolve(call);
  const Whereabouts now = Whereabouts::Of(card);
  play.played = now == was                     ? Played::kLeftAlone
                : befalls == Befalls::kNothing ? Played::kMovedIt
                                               : Played::kMovedTheCardThatLeft;
  if (now != was) {
    play.where =
        std::string("it went from ") + PlaceOf(was.location) + " to " + PlaceOf(now.location);
  }
  duel.Clear();
  return;
}

// The play, with a duel that ends or that goes on forever taken for a board not met.
NegationPlay PlayOwn(const engine::CardDatabase& database, const ScriptEntry& script,
                     std::size_t only, Player turn_player, Player by, Befalls befalls) {
  NegationPlay play;
  try {
    PlayOwn(database, script, only, turn_player, by, befalls, play);
  } catch (const engine::DuelOver&) {
    // A choice that no card can answer ends the duel, or one goes on forever: the board is not met.
    play.played = Played::kUnmet;
  } catch (const engine::EndlessLoop&) {
    play.played = Played::kUnmet;
  }
  return play;
}

// The cards whose links still move their own card once it left and came back, or went to the
// hand, while the link waited, with what each does: listed in the output, not failed.
constexpr ToMend kOwnToMend[] = {
    {0, ""},  // none is left to mend
};

// The cards whose words move their own card as one of a wider group, wherever it came from:
// listed in the output, not failed.
constexpr ToMend kOwnMovedByOtherWords[] = {
    {17548456,
     "its trigger on its Synchro Summon destroys all cards on the field, and so the card itself "
     "once it was banished and put back there"},
    {27993919,
     "its effect Tributes 1 Solfachord Pendulum monster, any the player controls, and so the card "
     "itself once it was banished and put back, where it is the only one"},
};

TEST(AnsweredCards, NoLinkMovesItsOwnCardOnceItLeftWhileTheLinkWaited) {
  const auto database = script_board::BundledDatabase();
  std::size_t effects = 0, reached = 0;
  std::vector<std::string> listed;
  for (const ScriptEntry& script : BundledScripts()) {
    for (std::size_t only : EffectsThat(database, script, MayMoveItself)) {
      // The first board on which the link, its card left alone, moves that card.
      bool laid = false, met = false;
      Player met_turn = PLAYER_0, met_by = PLAYER_1;
      for (Player turn_player : {PLAYER_0, PLAYER_1}) {
        for (Player by : {PLAYER_1, PLAYER_0}) {
          const NegationPlay play =
              PlayOwn(database, script, only, turn_player, by, Befalls::kNothing);
          laid = laid || play.played != Played::kNotLaid;
          if (play.played == Played::kMovedIt) {
            met = true;
            met_turn = turn_player;
            met_by = by;
            break;
          }
        }
        if (met || !laid) break;
      }
      effects += laid;
      if (!met) continue;
      ++reached;
      for (Befalls befalls : {Befalls::kSentToHand, Befalls::kBanishedAndReturned}) {
        const NegationPlay play = PlayOwn(database, script, only, met_turn, met_by, befalls);
        if (play.played != Played::kMovedTheCardThatLeft) continue;
        const std::string fault = "c" + std::to_string(script.code) + " effect " +
                                  std::to_string(only + 1) + ", " + play.board + ": its card, " +
                                  NameOf(befalls) +
                                  " while the link waited, was moved all the "
                                  "same (" +
                                  play.where + ")";
        if (Listed(kOwnToMend, script.code) || Listed(kOwnMovedByOtherWords, script.code)) {
          listed.push_back(fault);
        } else {
          ADD_FAILURE() << fault;
        }
      }
    }
  }
  std::printf(
      "links that may move their own card: %zu effects laid, %zu of them played to the move and "
      "again with the card sent to the hand, and banished and put back, while the link waited; "
      "beyond reach: one whose condition and cost no laid board meets, one that leaves its card "
      "in place there, and a card's answer to a move of other cards that moves the card itself\n",
      effects, reached);
  PrintList("still to mend, a link that moves its own card once it left while the link waited:",
            kOwnToMend);
  PrintList("moved by other words of their text, as one of a wider group:", kOwnMovedByOtherWords);
  PrintMet(listed);
}

}  // namespace
