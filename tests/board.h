// The test fixture: lays cards straight onto a board, then plays through the real engine.
//
// It is strict. A choice with more than one answer that nobody scripted, a scripted answer that
// goes unused, an illegal move and any ScriptError fail the test, and a failure prints the log.
// With DUEL_LOG=1 in the environment a passing test prints it too.
// Only these have standing answers, which a script may override: a chain window is passed, a card
// takes the first free zone and the first allowed position, and things keep the order offered.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "card_script.h"
#include "printed_data.h"
#include "script_set.h"

inline constexpr Player me = PLAYER_0;
inline constexpr Player opponent = PLAYER_1;

// A card made on the spot. What is left out makes a Level 4 EARTH Warrior with 1000 ATK and DEF; a
// Spell or Trap has none of these. TYPE_MONSTER is implied, and with nothing else TYPE_NORMAL.
struct Plain {
  Passcode code = 0;  // a new one when not given; no script is loaded for it
  Passcode alias = 0;
  CardType type = TYPE_NONE;
  std::vector<Archetype> setcodes = {};
  Attribute attribute = ATTRIBUTE_EARTH;
  Race race = RACE_WARRIOR;
  int level = 4;  // or Rank, or Link Rating
  int attack = 1000;
  int defense = 1000;
  int scale = 0;
  LinkMarker markers = LINK_MARKER_NONE;
};

// How a card lies. Unless told otherwise it takes the first free zone or the top of its pile; a
// monster is in face-up Attack Position; a Spell or Trap with an activation of its own is Set (in
// an earlier turn), and a Field Spell or any other is face-up; an Extra Deck or Ritual monster was
// properly summoned.
struct Lying {
  Position position = POS_NONE;
  int sequence = -1;  // in the Pendulum and Extra Monster Zones: 0 or 1
  Player owner = PLAYER_NONE;
  SummonType summoned = SUMMON_TYPE_NONE;
};

struct BoardOptions {
  DuelFlag mode = DUEL_MODE_MR5;
  Player turn_player = me;
  int turn = 3;
  int deck = 5;  // plain Spells at the bottom of each Deck, so that turns can pass
  std::uint64_t seed = 1;
  std::span<const ScriptEntry> scripts = {};  // in place of the bundled ones; sorted
  // The card data: the bundled rows of these passcodes alone, in place of all of them, for a duel
  // played on data of one's own. The cards made on the spot are none of its rows.
  std::vector<Passcode> rows = {};
};

// One of a card's effects: the only one on offer, or the one with its description `n`.
struct Which {
  static constexpr int kOnly = -1;
  static constexpr int kStandard = -2;  // has no text of the card's: an ordinary Xyz Summon, say
  Which(int n = kOnly) : n(n) {}
  Which(Effect effect) : effect(effect) {}
  int n = kOnly;
  Effect effect;
};

class Board;
struct ScriptStep;

// A move and the answers to the questions that follow it, for both players, in the order asked.
// Nothing happens until Resolve(). An answer to a question that has only one may be left out. An
// answer is one player's: see By().
class [[nodiscard]] Play {
 public:
  [[nodiscard]] Play& Choose(const Group& cards);  // a whole selection, or an attack target
  [[nodiscard]] Play& Choose(std::initializer_list<Card> cards);
  [[nodiscard]] Play& ChooseNothing();  // or cancel
  [[nodiscard]] Play& ChooseAny(int count = 1);
  [[nodiscard]] Play& Yes();
  [[nodiscard]] Play& No();
  [[nodiscard]] Play& Option(int index);  // among those on offer, from 0
  [[nodiscard]] Play& Option(StringId description);
  [[nodiscard]] Play& Announce(Number value);  // a number, attributes, races or a passcode
  [[nodiscard]] Play& InPosition(Position position);
  [[nodiscard]] Play& InZone(int sequence);  // where the next card is put
  [[nodiscard]] Play& ChooseZones(Zones zones);
  [[nodiscard]] Play& First(Card card, Which which = {});  // the next in an ordering

  // Activates it in a chain window, at the first chance.
  [[nodiscard]] Play& Respond(Card card, Which which = {});
  // Activates its optional trigger, at the first chance. A forced trigger that is scripted so fails
  // the test: it needs nothing, or Forced.
  [[nodiscard]] Play& Trigger(Card card, Which which = {});
  // The same, but only when `moment` holds: `[] { return Duel::IsDamageStep(); }`.
  [[nodiscard]] Play& RespondWhen(std::function<bool()> moment, Card card, Which which = {});
  [[nodiscard]] Play& Decline(Card card);  // its optional trigger must be offered
  // Its forced effect goes on the chain by itself, asked nothing; among several that wait together,
  // this one first.
  [[nodiscard]] Play& Forced(Card card, Which which = {});
  // The card is not offered to activate, nor its forced effect placed, until the next step is used:
  // `.NotYet(card).RespondWhen(moment, card)`.
  [[nodiscard]] Play& NotYet(Card card);
  // The answers that follow are that player's. An answer is for one player and answers only that
  // player's question: by default the player who made the move (the card's controller, the player
  // of Do or Destroy, the turn player for a change of phase), and after a Respond, Trigger or
  // Forced the controller of that card, until By() names another. Those that name a card's effect
  // (Respond, Trigger, Decline, Forced, First) are for whoever is offered it, or for the player of
  // a By() just before them.
  [[nodiscard]] Play& By(Player player);

  // The next selection of cards offers exactly these. After a Choose that leaves a selection made
  // one card at a time short of what it needs, the cards that it then offers to add.
  [[nodiscard]] Play& Offering(std::initializer_list<Card> exactly);
  [[nodiscard]] Play& Offering(const Group& exactly);
  // The next selection of cards that is asked at once, not one card at a time, lets at most this
  // many be chosen. After an Offering for the same selection.
  [[nodiscard]] Play& AtMost(int count);
  // The card is offered no chance to activate at any time during this play, until the duel rests:
  // neither as a response nor as a trigger, in the play's chain or in the windows and chains that
  // follow it. Nor is any effect of it activated unasked: a forced one placed on the chain fails
  // the test too. A card that must keep out of the chain alone may be used once the chain is over:
  // `.NotYet(card).RespondWhen([] { return Duel::GetCurrentChain() == 0; }, card)`.
  [[nodiscard]] Play& NeverOffering(Card card);
  // The same, but only once the steps before it are used: a trigger that resolved once and must
  // not be offered again, `.Trigger(card).Choose(first).NoLongerOffering(card)`.
  [[nodiscard]] Play& NoLongerOffering(Card card);
  // Once the chain is built and before it resolves, runs `action` as an effect of the last link's
  // opponent would: to take a target away, say. As after any effect, its events are raised and the
  // duel adjusts (negation, control...) before the link resolves.
  [[nodiscard]] Play& Meanwhile(std::function<void()> action);
  // Looks at the duel once the next link is on the chain: at its declarations, say.
  [[nodiscard]] Play& Inspect(std::function<void()> look);

  // Plays on until the duel rests again.
  void Resolve(SourceLine where = SourceLine::Here());

  struct Script;

 private:
  friend class Board;
  Play& Add(const ScriptStep& step);
  Play(Board& board, Player mover, std::function<void()> move);

  Board& board_;
  std::shared_ptr<Script> script_;
};

class Board {
 public:
  // Main Phase 1 of my turn, with 8000 Life Points each.
  explicit Board(const BoardOptions& options = {});
  ~Board();

  // ---- Laying out. No event is raised. LOCATION_FZONE, _PZONE and _EMZONE may be given.
  Card Place(Player player, Location location, Passcode code, const Lying& lying = {});
  Card Place(Player player, Location location, const Plain& plain = {}, const Lying& lying = {});
  Group Fill(Player player, Location location, int count, const Plain& plain = {},
             const Lying& lying = {});
  Card Attach(Card xyz, Passcode code);
  Card Attach(Card xyz, const Plain& plain = {});
  // Equips a card that lies in a Spell & Trap Zone, face-up; with a limit of any monster if it has
  // none.
  Card Equip(Card equip, Card monster);
  // A plain card of the player whose effect can be used at any time, to answer a move, say: a Set
  // Trap, a Set Quick-Play Spell (TYPE_SPELL) or a face-up monster with a quick effect
  // (TYPE_MONSTER). It does what the action does; with none, nothing. Its effect also has `flags`:
  // EFFECT_FLAG_DAMAGE_STEP lets it be used in the Damage Step, and EFFECT_FLAG_DAMAGE_CAL at
  // damage calculation too.
  Card PlaceQuick(Player player, CardType type = TYPE_TRAP, const Action& action = {},
                  EffectFlag flags = EFFECT_FLAG_NONE);
  // A face-up card of the player's that answers a card becoming the target of an effect, in the
  // Damage Step too, by gaining its player 100 Life Points: it shows that an effect targets.
  Card PlaceTargetWatcher(Player player);
  // Gives the card a trigger of its own on `event` whose cost moves it on (Cost::SelfToGrave,
  // Cost::SelfToHand...) and that does nothing else: a card that moves on by itself before the
  // links that follow it. Optional unless `forced`. BanishesItselfOn is the same with
  // Cost::SelfBanish.
  void MovesItselfOn(Card card, EventCode event, Callback cost, bool forced = false);
  void BanishesItselfOn(Card card, EventCode event, bool forced = false);
  // Puts the player under a code, such as CARD_BLUEEYES_SPIRIT, or gives a card one.
  Effect Affect(Player player, Code code, Callback value = {});
  Effect Affect(Card card, Code code, Callback value = {});
  // The next tosses and rolls, in order, in place of the seed's.
  void Rig(std::initializer_list<int> results);

  // ---- Moves. The opponent's quick effects can be activated too, as the turn player passes.
  Play Activate(Card card, Which which = {});
  Play Summon(Card card);
  Play Set(Card card);
  Play SpecialSummon(Card card, Which which = {});  // by its procedure, or a scale's
  Play Reposition(Card card);                       // or Flip Summon
  // From Main Phase 1 this first enters the Battle Phase. Without a target it attacks directly.
  Play Attack(Card attacker, Card target = {});
  Play ToBattlePhase();
  Play ToMainPhase2();
  Play EndTurn();  // and on to the next turn's Main Phase 1
  Play Settle();   // lets the rules act on what was laid out: self-destruction, control...
  // Runs `action` in a chain link of the player, as the effect of a plain card of that type that is
  // nowhere on the board.
  Play Do(Player player, std::function<void(const Call&)> action, CardType type = TYPE_SPELL);
  Play Destroy(Player by, const Group& cards);  // by such an effect
  // Skips the turn player's Battle Phase by such an effect: one under way ends without its closing
  // step, and one still to come is not entered.
  Play SkipBattlePhase(Player by);
  // The other moves by such an effect: to the Graveyard, to the hand, face-up into banishment, and
  // a Tribute.
  Play SendToGrave(Player by, const Group& cards);
  Play SendToHand(Player by, const Group& cards);
  Play Banish(Player by, const Group& cards);
  Play Tribute(Player by, const Group& cards);
  Play ChangePosition(Player by, const Group& cards, Position position);  // or flips them
  // Destroys the card by such an effect, which then goes on, at a new moment, to send `after` to
  // the Graveyard: the play for a trigger that waits for the end of what caused it. The plays
  // below it move the card amid such an effect alike.
  Play DestroyAmidEffect(Player by, Card card, Card after);
  Play SendToGraveAmidEffect(Player by, Card card, Card after);
  Play BanishAmidEffect(Player by, Card card, Card after);  // face-up
  Play TributeAmidEffect(Player by, Card card, Card after);
  Play ChangePositionAmidEffect(Player by, Card card, Position position, Card after);  // or flips
  Play SummonByEffect(Card card, const SummonOptions& options = {});
  // The same summon, by an effect that goes on as DestroyAmidEffect's does.
  Play SummonAmidEffect(Card card, Card after, const SummonOptions& options = {});

  // ---- What a player would see
  bool CanActivate(Card card, Which which = {});
  bool CanSummon(Card card);
  bool CanSet(Card card);
  bool CanSpecialSummon(Card card, Which which = {});
  bool CanReposition(Card card);
  bool CanAttack(Card attacker);  // first enters the Battle Phase, as Attack() does
  bool CanEnterBattlePhase();
  bool WasShown(Card card, Player to = PLAYER_NONE) const;  // to that player, or to either
  // A hint of that kind and value, given to that player (or to both), or to either.
  bool WasHinted(HintKind kind, Number value, Player to = PLAYER_NONE) const;
  std::optional<Player> Winner() const;  // PLAYER_NONE for a draw
  const std::vector<std::string>& Messages() const;
  const std::vector<std::string>& Log() const;
  // The ScriptErrors so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults();

 private:
  friend class Play;
  class Table;
  Play AmidEffect(Player by, std::function<void(const Call&)> move, Card after);
  std::unique_ptr<Table> table_;
};

void PrintTo(Card card, std::ostream* out);
void PrintTo(Player player, std::ostream* out);

// What a chain link declares for a category: these very cards, for this player. For use in
// Inspect, once the link is on the chain.
inline void ExpectDeclared(int link, Category category, const Group& cards, Player player) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(link, category);
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->cards.Equal(cards));
  EXPECT_EQ(info->player, player);
}

// What a chain link declares for a category without naming the cards: how many, whose, and from
// which places.
inline void ExpectDeclaredFrom(int link, Category category, int count, Player player,
                               Location places) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(link, category);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->count, count);
  EXPECT_EQ(info->player, player);
  EXPECT_EQ(info->places(), places);
}

// That a chain link declares nothing for a category.
inline void ExpectUndeclared(int link, Category category) {
  EXPECT_FALSE(Duel::GetOperationInfo(link, category).has_value());
}

// The same for what a chain link declares that it may do.
inline void ExpectPossiblyDeclaredFrom(int link, Category category, int count, Player player,
                                       Location places) {
  std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(link, category);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->count, count);
  EXPECT_EQ(info->player, player);
  EXPECT_EQ(info->places(), places);
}

// A replacement that banishes the card whenever it would go to the hand.
inline void DivertFromHand(Card card) {
  Watcher(card, EFFECT_SEND_REPLACE)
      .SetTarget([](const Call& call) { return call.Handler().GetDestination() == LOCATION_HAND; })
      .SetOperation(
          [](const Call& call) { Duel::Remove(call.Handler(), POS_FACEUP, REASON_EFFECT); })
      .Register();
}

// What can happen to a card on the field while a link waits, played at once as by an effect:
// banished for a while and put back, a new card to the rules; turned face-down and back to the
// position that it had; or taken by its controller's opponent.
enum class Disturbance { kPutBack, kTurnedAndBack, kTaken };
inline void Undergo(Card card, Disturbance way) {
  if (way == Disturbance::kTaken) {
    Duel::GetControl(card, card.GetControler().Opponent());
  } else if (way == Disturbance::kTurnedAndBack) {
    const Position position = card.GetPosition();
    Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE);
    Duel::ChangePosition(card, position);
  } else {
    Duel::Remove(card, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
    Duel::ReturnToField(card);
  }
}

// What a chain link declares of the Tokens it makes and of their Special Summon: how many, and the
// player that each names.
inline void ExpectDeclaredTokens(int link, int count, Player tokens, Player summon) {
  ExpectDeclaredFrom(link, CATEGORY_TOKEN, count, tokens, LOCATION_NONE);
  ExpectDeclaredFrom(link, CATEGORY_SPECIAL_SUMMON, count, summon, LOCATION_NONE);
}

// Expects the card to hold exactly one effect of the type whose range holds `range` (any range for
// LOCATION_NONE), with the hint timing `own` for its controller's turn and `opponents` for the
// opponent's.
void ExpectHintTimings(Card card, EffectType type, Location range, Timing own, Timing opponents);
