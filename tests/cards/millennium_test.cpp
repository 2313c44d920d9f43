#include "board.h"

namespace {

constexpr Passcode kMillennium = 1164211;

// From the hand it becomes a face-up Continuous Spell, once per turn by name, and only with a free
// Spell & Trap Zone; a card unaffected by the effect stays in the hand.
TEST(Millennium, PlacesItselfAsAContinuousSpell) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kMillennium);
  Card second = board.Place(me, LOCATION_HAND, kMillennium);
  board.Activate(first, 0).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(first.IsFaceup());
  EXPECT_TRUE(first.IsContinuousSpell());
  EXPECT_FALSE(board.CanActivate(second, 0));

  Board full;
  Card held = full.Place(me, LOCATION_HAND, kMillennium);
  for (int i = 0; i < 5; ++i) full.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  EXPECT_FALSE(full.CanActivate(held, 0));

  Board immune;
  Card guarded = immune.Place(me, LOCATION_HAND, kMillennium);
  immune.Affect(guarded, EFFECT_IMMUNE_EFFECT, 1);
  immune.Activate(guarded, 0).Resolve();
  EXPECT_TRUE(guarded.IsLocation(LOCATION_HAND));
}

// Which price it asks: a choice only when both can be paid; the reveal alone without asking; the
// Life Points alone when the only Cross in the hand is already public.
TEST(Millennium, ComesOutForLifePointsOrARevealedCross) {
  enum Way { kBoth, kOnlyReveal, kOnlyPublic };
  for (Way way : {kBoth, kOnlyReveal, kOnlyPublic}) {
    Board board;
    Card millennium = board.Place(me, LOCATION_HAND, kMillennium);
    board.Activate(millennium, 0).Resolve();
    Card cross = board.Place(me, LOCATION_HAND, CARD_MILLENNIUM_CROSS);
    if (way == kOnlyReveal) Duel::SetLP(me, 1500);
    if (way == kOnlyPublic) board.Affect(cross, EFFECT_PUBLIC);
    int lp = Duel::GetLP(me);
    if (way == kBoth) {
      board.Activate(millennium, 1).Option(aux::Stringid(kMillennium, 3)).Resolve();
    } else {
      board.Activate(millennium, 1).Resolve();
    }
    EXPECT_TRUE(millennium.IsLocation(LOCATION_MZONE)) << way;
    EXPECT_EQ(Duel::GetLP(me), way == kOnlyPublic ? lp - 2000 : lp);
    EXPECT_EQ(board.WasShown(cross, opponent), way != kOnlyPublic);
  }
  Board board;
  Card millennium = board.Place(me, LOCATION_HAND, kMillennium);
  board.Activate(millennium, 0).Resolve();
  Duel::SetLP(me, 1500);
  EXPECT_FALSE(board.CanActivate(millennium, 1));
}

// Once summoned it may add a Cross from the Deck, shown; declined, nothing moves. The summon's
// count binds a second copy.
TEST(Millennium, AddsTheCrossFromTheDeckOnceSummoned) {
  Board board;
  Card millennium = board.Place(me, LOCATION_HAND, kMillennium);
  Card other = board.Place(me, LOCATION_HAND, kMillennium);
  board.Activate(millennium, 0).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Place(me, LOCATION_DECK, CARD_MILLENNIUM_CROSS);
  Card cross = board.Place(me, LOCATION_DECK, CARD_MILLENNIUM_CROSS);
  board.Activate(other, 0).Resolve();
  board.Activate(millennium, 1).Yes().Choose({cross}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6000);
  EXPECT_TRUE(cross.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(cross, opponent));
  EXPECT_FALSE(board.CanActivate(other, 1));

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card second = board.Place(me, LOCATION_DECK, CARD_MILLENNIUM_CROSS);
  board.Activate(other, 1).Option(aux::Stringid(kMillennium, 2)).No().Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 4000);
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK));
}

// In the Monster Zone Spell and Trap effects cannot destroy it; a monster's effect can.
TEST(Millennium, SpellsAndTrapsCannotDestroyItOnTheField) {
  Board board;
  Card millennium = board.Place(me, LOCATION_MZONE, kMillennium);
  for (CardType type : {TYPE_SPELL, TYPE_TRAP}) {
    board
        .Do(
            opponent, [&](const Call&) { Duel::Destroy(millennium, REASON_EFFECT); }, type)
        .Resolve();
    EXPECT_TRUE(millennium.IsLocation(LOCATION_MZONE)) << type;
  }
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(millennium, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(millennium.IsLocation(LOCATION_GRAVE));
}

// The Cross that it may add is declared for no player: here the card is the opponent's.
TEST(Millennium, ThePossibleCrossIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card millennium = board.Place(opponent, LOCATION_HAND, kMillennium);
  board.Activate(millennium, 0).Resolve();
  board.Place(opponent, LOCATION_DECK, CARD_MILLENNIUM_CROSS);
  board.Activate(millennium, 1)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, CATEGORY_TOHAND);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                  std::tuple(1, PLAYER_0, LOCATION_DECK));
      })
      .No()
      .Resolve();
}

}  // namespace
