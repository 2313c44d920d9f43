#include "board.h"

namespace {

constexpr Passcode kRitualSpell = 23459650, kPhoenix = 24175232, kBanisher = 24226942,
                   kSalvager = 25397880, kOtherRitual = 88176533;

const Plain kNephthys = {.setcodes = {SET_NEPHTHYS}};

// Destroyed by battle or by an effect, the Special Summoner comes back in its controller's next
// Standby Phase, not in the opponent's; sent there any other way, it never does.
TEST(Nephthys, ThePhoenixReturnsInItsOwnNextStandbyPhase) {
  for (bool by_battle : {false, true}) {
    Board board;
    Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
    if (by_battle) {
      Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      board.EndTurn().NeverOffering(phoenix).Resolve();
      board.Attack(attacker, phoenix).Resolve();
    } else {
      board.Destroy(opponent, phoenix).Resolve();
    }
    ASSERT_TRUE(phoenix.IsLocation(LOCATION_GRAVE)) << by_battle;
    if (!by_battle) board.EndTurn().NeverOffering(phoenix).Resolve();
    board.EndTurn().Trigger(phoenix).Resolve();
    EXPECT_TRUE(phoenix.IsLocation(LOCATION_MZONE)) << by_battle;
    EXPECT_EQ(phoenix.GetSummonType() & 0xff, 1) << by_battle;
  }
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  board.SendToGrave(me, phoenix).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().NeverOffering(phoenix).Resolve();
}

// Each return waits for its controller's next Standby Phase that is played: one played while its
// player cannot activate uses it up, and one that is skipped hands it on to the next.
TEST(Nephthys, TheReturnsComeInTheNextPlayedStandbyPhaseAndNoLater) {
  for (Passcode code : {kPhoenix, kSalvager}) {
    for (bool skipped : {false, true}) {
      Board board;
      Card card = board.Place(me, LOCATION_MZONE, code);
      Card other = board.Place(me, LOCATION_GRAVE, kNephthys);
      board.Destroy(opponent, card).Resolve();
      Effect lock;
      if (skipped) {
        Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
      } else {
        lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
      }
      board.EndTurn().NeverOffering(card).Resolve();
      board.EndTurn().NeverOffering(card).Resolve();
      if (lock) lock.Reset();
      board.EndTurn().NeverOffering(card).Resolve();
      if (skipped) {
        if (code == kPhoenix) {
          board.EndTurn().Trigger(card).Resolve();
          EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
        } else {
          board.EndTurn().Trigger(card).Choose({other}).Resolve();
          EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
        }
      } else {
        board.EndTurn().NeverOffering(card).Resolve();
        EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
      }
    }
  }
}

// Gone from the Graveyard before its return resolves, it is not summoned from where it went.
TEST(Nephthys, ThePhoenixReturnsOnlyFromTheGraveyard) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  board.Destroy(opponent, phoenix).Resolve();
  board.EndTurn().NeverOffering(phoenix).Resolve();
  board.EndTurn()
      .Trigger(phoenix)
      .Meanwhile([&] { Duel::Remove(phoenix, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_REMOVED));
}

// The return is offered only while the card could be Special Summoned.
TEST(Nephthys, ThePhoenixIsNotOfferedWhenItCannotBeSummoned) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  board.Destroy(opponent, phoenix).Resolve();
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.EndTurn().NeverOffering(phoenix).Resolve();
  board.EndTurn().NeverOffering(phoenix).Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE));
}

TEST(Nephthys, ThePhoenixDestroysAsManyAsItLost) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  Card in_hand = board.Place(me, LOCATION_HAND, kNephthys);
  Card facedown = board.Place(me, LOCATION_MZONE, kNephthys, {.position = POS_FACEDOWN_DEFENSE});
  Card plain = board.Place(me, LOCATION_MZONE);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  Card third = board.Place(opponent, LOCATION_MZONE);
  board.Activate(phoenix)
      .Offering({phoenix, in_hand})
      .Choose({phoenix, in_hand})
      .Offering({first, second, third})
      .Choose({first, third})
      .Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
  // Once per turn.
  Board again;
  Card twice = again.Place(me, LOCATION_MZONE, kPhoenix);
  Card spare = again.Place(me, LOCATION_HAND, kNephthys);
  again.Place(me, LOCATION_HAND, kNephthys);
  Card theirs = again.Place(opponent, LOCATION_MZONE);
  again.Place(opponent, LOCATION_MZONE);
  again.Activate(twice).Choose({spare}).Choose({theirs}).Resolve();
  ASSERT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(again.CanActivate(twice));
  // Nothing of the opponent's to destroy: not offered.
  Board empty;
  Card lone = empty.Place(me, LOCATION_MZONE, kPhoenix);
  EXPECT_FALSE(empty.CanActivate(lone));
}

// Only destruction by an effect marks the salvager; it then returns another Nephthys card.
TEST(Nephthys, TheSalvagerReturnsOnlyAfterAnEffectDestroyedIt) {
  {
    Board board;
    Card salvager = board.Place(me, LOCATION_MZONE, kSalvager);
    Card same = board.Place(me, LOCATION_GRAVE, kSalvager);
    Card other = board.Place(me, LOCATION_GRAVE, kNephthys);
    board.Destroy(opponent, salvager).Resolve();
    board.EndTurn().NeverOffering(salvager).Resolve();
    board.EndTurn().Trigger(salvager).Offering({other}).Choose({other}).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(other, opponent));
    EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card salvager = board.Place(me, LOCATION_MZONE, kSalvager);
  board.Place(me, LOCATION_GRAVE, kNephthys);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.EndTurn().Resolve();
  board.Attack(attacker, salvager).Resolve();
  ASSERT_TRUE(salvager.IsLocation(LOCATION_GRAVE));
  board.EndTurn().NeverOffering(salvager).Resolve();
}

// Two copies destroyed together: only one returns a card in that Standby Phase.
TEST(Nephthys, OneSalvagerReturnsPerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kSalvager);
  Card second = board.Place(me, LOCATION_MZONE, kSalvager);
  Card one = board.Place(me, LOCATION_GRAVE, kNephthys);
  Card two = board.Place(me, LOCATION_GRAVE, kNephthys);
  board.Destroy(opponent, first + second).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Trigger(first).Choose({one}).NoLongerOffering(second).Resolve();
  EXPECT_TRUE(one.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(two.IsLocation(LOCATION_GRAVE));
}

TEST(Nephthys, TheSalvagerTradesAHandCardForATarget) {
  Board board;
  Card salvager = board.Place(me, LOCATION_MZONE, kSalvager);
  Card same = board.Place(me, LOCATION_GRAVE, kSalvager);
  Card target = board.Place(me, LOCATION_GRAVE, kNephthys);
  Card fodder = board.Place(me, LOCATION_HAND);
  board.Activate(salvager).Offering({target}).Choose({target}).Choose({fodder}).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
  // Once per turn, for a second copy too.
  Card second = board.Place(me, LOCATION_MZONE, kSalvager);
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_GRAVE, kNephthys);
  EXPECT_FALSE(board.CanActivate(second));
  // Target gone by resolution: the hand card is still destroyed, nothing returns.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card gone = board.Place(me, LOCATION_GRAVE, kNephthys);
  Card hand = board.Place(me, LOCATION_HAND);
  board.Activate(salvager)
      .Choose({gone})
      .Meanwhile([&] { Duel::SendtoDeck(gone, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Choose({hand})
      .Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(gone.IsLocation(LOCATION_DECK));
}

// A counted Tribute (by its code on the field) lets the Spell also destroy a card; otherwise no
// question is asked.
TEST(Nephthys, TheRitualSpellDestroysWhenItsMonsterWasTributed) {
  for (bool counted : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    Card phoenix = board.Place(me, LOCATION_HAND, kPhoenix);
    Card tribute = counted ? board.Place(me, LOCATION_MZONE, kOtherRitual)
                           : board.Place(me, LOCATION_MZONE, {.level = 6});
    Card small = board.Place(me, LOCATION_MZONE, {.level = 2});
    Card victim = board.Place(opponent, LOCATION_MZONE);
    if (counted) {
      board.Activate(spell)
          .Choose({phoenix})
          .Choose({tribute, small})
          .Yes()
          .Choose({victim})
          .Resolve();
    } else {
      board.Activate(spell).Choose({phoenix}).Choose({tribute, small}).Resolve();
    }
    EXPECT_TRUE(phoenix.IsLocation(LOCATION_MZONE)) << counted;
    EXPECT_EQ(victim.IsLocation(LOCATION_GRAVE), counted);
  }
}

TEST(Nephthys, TheBanisherAnswersADestructionByAnEffect) {
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  Card light = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_EARTH});
  Card destroyed = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card field = board.Place(opponent, LOCATION_MZONE);
  Card g1 = board.Place(opponent, LOCATION_GRAVE);
  Card g2 = board.Place(opponent, LOCATION_GRAVE);
  board.Destroy(opponent, destroyed)
      .Trigger(banisher)
      .Choose({light, dark})
      .Trigger(banisher, 1)
      .Choose({field, g1, g2})
      .Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(light.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(dark.IsLocation(LOCATION_REMOVED));
  for (Card c : {field, g1, g2}) EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
}

// Two LIGHT monsters are no pair; the Banisher in the Graveyard destroyed by the same event cannot
// answer it; and it cannot be summoned by its procedure or revived by an ordinary effect.
TEST(Nephthys, TheBanisherNeedsALightAndADark) {
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  Card destroyed = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, destroyed).NeverOffering(banisher).Resolve();

  Board other;
  Card on_field = other.Place(me, LOCATION_MZONE, kBanisher);
  other.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  other.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  other.Destroy(opponent, on_field).NeverOffering(on_field).Resolve();
  EXPECT_TRUE(on_field.IsLocation(LOCATION_GRAVE));
}

}  // namespace
