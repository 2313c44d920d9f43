/*
 * Checks one monster that calls a low-level monster of its set from the Deck when it goes from the
 * field to the Graveyard. The tests vary how it gets there, what the Deck holds and whether a zone
 * is free, and then look at whether the wanted card reached the field.
 */
#include "board.h"

namespace {

constexpr Passcode kSpy = 16366944;

Plain Spy(int level) { return {.setcodes = {SET_BUTTERSPY}, .level = level}; }

TEST(Butterspy, DestroyedByBattleItCallsASmallSpyInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kSpy, {.position = POS_FACEUP_DEFENSE});
  // Level 4 is still accepted. The three cards after it each miss one condition: level 5 is too
  // high, the next has no set code, and the last is a Spell.
  Card wanted = board.Place(me, LOCATION_DECK, Spy(4));
  board.Place(me, LOCATION_DECK, Spy(5));
  board.Place(me, LOCATION_DECK, Plain{.level = 4});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_BUTTERSPY}});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  bool in_damage_step = false;
  board.Attack(attacker, card)
      .Trigger(card)
      .Inspect([&] { in_damage_step = Duel::IsDamageStep(); })
      .Offering({wanted})
      .Resolve();
  EXPECT_TRUE(in_damage_step);
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && wanted.IsControler(me));

  // Destroyed by an effect in the Damage Step, it answers there too.
  Board effect;
  Card spy = effect.Place(me, LOCATION_MZONE, kSpy);
  Card called = effect.Place(me, LOCATION_DECK, Spy(4));
  // The Trap is mine and hits only my side, so the effect also answers destruction by its own
  // controller. The opposing monster has just 500 attack, which leaves the destruction to the
  // Trap.
  Card trap = effect.PlaceQuick(me, TYPE_TRAP, action::DestroyAll(Yours(LOCATION_MZONE)),
                                EFFECT_FLAG_DAMAGE_STEP);
  effect.Attack(spy, effect.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(spy)
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

TEST(Butterspy, OnlyALeaveFromTheFieldTriggersIt) {
  struct Case {
    Location from;
    Reason reason;
    bool triggers;
  };
  // Being released as a cost or simply sent by an effect is enough, so destruction is not
  // required. The same move from the hand or the Deck must not trigger it.
  for (auto [from, reason, triggers] : {Case{LOCATION_MZONE, REASON_RELEASE | REASON_COST, true},
                                        {LOCATION_MZONE, REASON_EFFECT, true},
                                        {LOCATION_HAND, REASON_EFFECT | REASON_DISCARD, false},
                                        {LOCATION_DECK, REASON_EFFECT, false}}) {
    Board board;
    Card card = board.Place(me, from, kSpy);
    Card wanted = board.Place(me, LOCATION_DECK, Spy(3));
    Play play = board.Do(me, [&](const Call&) { Duel::SendtoGrave(card, reason); });
    (triggers ? play.Trigger(card) : play).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), triggers);
  }
}

TEST(Butterspy, DeclinedOrWithoutAZoneItSummonsNothing) {
  for (bool full : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kSpy);
    Card wanted = board.Place(me, LOCATION_DECK, Spy(4));
    Play play = board.Destroy(opponent, card);
    if (full) {
      // Once the destroyed monster is gone, four fillers leave one zone free and the effect can be
      // activated. The card placed before resolution takes that zone, and the wanted card stays in
      // the Deck.
      board.Fill(me, LOCATION_MZONE, 4);
      play.Trigger(card).Meanwhile([&] { board.Place(me, LOCATION_MZONE); }).Resolve();
    } else {
      play.By(me).Decline(card).Resolve();
    }
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  }
}

}  // namespace
