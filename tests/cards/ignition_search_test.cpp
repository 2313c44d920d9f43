/*
 * Drives single monster effects through a small duel and checks what they cost, which cards they
 * offer and where those cards end up. A test builds its own Board, often asks CanActivate about an
 * incomplete position first, then chains its choices onto Activate and finishes with Resolve. What
 * is passed to Meanwhile happens between activation and resolution, which shows what an effect
 * checks a second time. Several tests end by putting cost and target back in place and asking
 * CanActivate again, so that only the spent use can refuse.
 */
#include "board.h"

namespace {

// Given to Affect with the player instead of a card: while it applies, the banishing cost takes a
// monster from the field and not from the Graveyard.
constexpr Passcode kBanishFromFieldInstead = 69832741;

TEST(IgnitionSearch, TheNamedCardComesFromTheDeckOrAnUnguardedGraveyard) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, 16796157);
  EXPECT_FALSE(board.CanActivate(searcher));
  Card in_deck = board.Place(me, LOCATION_DECK, 80208158);
  Group in_grave = board.Fill(me, LOCATION_GRAVE, 2, {.alias = 80208158});
  board.Affect(in_grave[1], EFFECT_NECRO_VALLEY);
  board.Activate(searcher).Offering({in_deck, in_grave[0]}).Choose(in_grave[0]).Resolve();
  EXPECT_TRUE(searcher.IsReason(REASON_RELEASE));
  EXPECT_TRUE(in_grave[0].IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(in_grave[0]));
}

TEST(IgnitionSearch, OnlyATargetThatIsStillADragonComesBack) {
  for (bool still_dragon : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 20277376);
    Card price = board.Place(me, LOCATION_HAND);
    Card dragon = board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
    board.Activate(monster)
        .Meanwhile([&] {
          // The race changes once the Dragon is already the target, so resolution has to test it
          // again; the discard is paid in either run.
          if (!still_dragon) board.Affect(dragon, EFFECT_CHANGE_RACE, RACE_ZOMBIE);
        })
        .Resolve();
    EXPECT_TRUE(price.IsReason(REASON_DISCARD));
    EXPECT_EQ(dragon.IsLocation(LOCATION_HAND), still_dragon);
    EXPECT_FALSE(board.WasShown(dragon));
    board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
    EXPECT_FALSE(board.CanActivate(monster));  // once per turn, with a card still to discard
  }
}

TEST(IgnitionSearch, AWaterDiscardReturnsAnyCardOnTheField) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18318842);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(monster));
  Card water = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
  board.Activate(monster).Choose(water).Offering({monster, spell}).Choose(spell).Resolve();
  EXPECT_TRUE(water.IsReason(REASON_DISCARD));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // Another WATER card makes the cost payable and the monster itself could still be returned,
  // which leaves the spent use as the reason.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(IgnitionSearch, TheTributeMustLeaveAMonsterToReturn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 28565527);
  EXPECT_FALSE(board.CanActivate(monster));
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster).Resolve();
  EXPECT_TRUE(monster.IsReason(REASON_RELEASE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  // A second copy could be Tributed and has a new opposing monster to return, yet it is refused:
  // uses are counted by name, not by card.
  Card copy = board.Place(me, LOCATION_MZONE, 28565527);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(IgnitionSearch, AReturnedCyberseIsReplacedByAnotherOfItsLevel) {
  for (bool target_stays : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 11801343);
    // No Level is given here or for the partner, so both share the default. With the two fillers
    // and the Level 2 Cyberse, the five monster zones are full until this card goes back to the
    // hand.
    Card returned = board.Place(me, LOCATION_MZONE, {.code = 500, .race = RACE_CYBERSE});
    board.Fill(me, LOCATION_MZONE, 2);
    board.Place(me, LOCATION_MZONE, {.race = RACE_CYBERSE, .level = 2});
    board.Place(me, LOCATION_DECK, {.code = 500, .race = RACE_CYBERSE});
    board.Place(me, LOCATION_DECK, {.race = RACE_CYBERSE, .level = 3});
    EXPECT_FALSE(board.CanActivate(monster));
    Card partner = board.Place(me, LOCATION_DECK, {.race = RACE_CYBERSE});
    // Now the Level 2 Cyberse on the field has a match as well, so what is returned is a real
    // choice and decides the Level searched for.
    board.Place(me, LOCATION_DECK, {.race = RACE_CYBERSE, .level = 2});
    board.Activate(monster)
        .By(me)
        .Choose(returned)
        .Meanwhile([&] {
          if (!target_stays) Duel::SendtoHand(returned, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(returned.IsLocation(LOCATION_HAND));
    EXPECT_EQ(partner.IsOnField(), target_stays);
    EXPECT_FALSE(board.CanActivate(monster));
  }
}

TEST(IgnitionSearch, TheTopCardLeavesTheTopWithoutAShuffle) {
  struct Case {
    CardType type;
    Location ends_in;
  };
  // An Equip Spell goes to the hand, or to the Graveyard by rule if it may not be added; another
  // Spell stays in the Deck, but below the five cards recorded beforehand.
  for (auto [type, ends_in] : {Case{TYPE_SPELL | TYPE_EQUIP, LOCATION_HAND},
                               {TYPE_SPELL | TYPE_EQUIP, LOCATION_GRAVE},
                               {TYPE_SPELL, LOCATION_DECK}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 10321588);
    // Taken before the top card is placed, so these same five have to be on top again afterwards;
    // an untouched top card would break the match.
    Group below = Duel::GetDecktopGroup(me, 5);
    Card top = board.Place(me, LOCATION_DECK, {.type = type});
    bool barred = ends_in == LOCATION_GRAVE;
    board.Activate(monster)
        .Meanwhile([&] {
          // Barred only now, because a top card that cannot be added would already prevent the
          // activation.
          if (barred) board.Affect(top, EFFECT_CANNOT_TO_HAND);
        })
        .Resolve();
    EXPECT_TRUE(board.WasShown(top));
    EXPECT_TRUE(top.IsLocation(ends_in));
    EXPECT_EQ(top.IsReason(REASON_RULE), barred);
    EXPECT_EQ(Duel::GetDecktopGroup(me, 5).cards(), below.cards());
    EXPECT_FALSE(board.CanActivate(monster));
  }
}

TEST(IgnitionSearch, OnlyItsOwnPlayersDeckIsLookedAtAsItResolves) {
  for (Player emptied : {me, opponent}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 10321588);
    Card top = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_EQUIP});
    board.Activate(monster)
        .Meanwhile(
            [&] { Duel::SendtoGrave(Duel::GetFieldGroup(emptied, LOCATION_DECK), REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(top.IsLocation(LOCATION_HAND), emptied == opponent);
    EXPECT_EQ(board.WasShown(top), emptied == opponent);
  }
}

// Only its own player's top card is looked at: one that cannot be added leaves it unoffered, though
// the opponent's could be.
TEST(IgnitionSearch, TheTopCardMustBeOneThatCanBeAdded) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 10321588);
  Card top = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_EQUIP});
  EXPECT_TRUE(board.CanActivate(monster));
  board.Affect(top, EFFECT_CANNOT_TO_HAND);
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(IgnitionSearch, TheSearchedWarriorMayItselfBeGivenUp) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 14882493);
  Card warrior = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  Card held = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(monster, 0));
  Card dark = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK},
                          {.position = POS_FACEDOWN_DEFENSE});
  // The Tribute is chosen first, then the card to search. The discard follows the search, so the
  // new card stands beside the held one in the last offer.
  board.Activate(monster, 0)
      .Choose(dark)
      .Choose(warrior)
      .Offering({warrior, held})
      .Choose(warrior)
      .Resolve();
  EXPECT_TRUE(dark.IsReason(REASON_RELEASE));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(monster, 0));  // once per turn
}

TEST(IgnitionSearch, ABanishedLightMonsterGivesAttackThroughTheNextTurn) {
  for (bool from_field : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 14882493);
    Card on_field = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    Card in_grave = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
    if (from_field) board.Affect(me, kBanishFromFieldInstead);
    board.Activate(monster, 1).Choose(from_field ? on_field : in_grave).Choose(monster).Resolve();
    EXPECT_EQ(on_field.IsLocation(LOCATION_REMOVED), from_field);
    EXPECT_EQ(in_grave.IsLocation(LOCATION_REMOVED), !from_field);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
    EXPECT_FALSE(board.CanActivate(monster, 1));  // once per turn
    // The bonus of 500 outlasts the turn it was given in and holds through the next; ending that
    // one removes it.
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack() + 500);
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack());
  }
}

TEST(IgnitionSearch, AMonsterTurnedFacedownGainsNoAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 14882493);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(monster, 1)
      .Choose(other)
      .Meanwhile([&] { Duel::ChangePosition(other, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before its ATK is read, so a bonus merely hidden by the face-down
  // position would show.
  board.ChangePosition(me, other, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(other.GetAttack(), other.GetTextAttack());
}

TEST(IgnitionSearch, ThePrintedTotalOfTheTributeIsSearched) {
  for (int attack : {1500, 0}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 19307353);
    // 2700 + 0 equals the Tribute's printed total, which is 1500 + 1200 in one run and 0 + 2700 in
    // the other.
    Card wanted = board.Place(me, LOCATION_DECK, {.attack = 2700, .defense = 0});
    // The raw numbers add up to 2700 here too, but an unknown stat has no value to add.
    board.Place(me, LOCATION_DECK, {.attack = 2700 - UNKNOWN_STAT, .defense = UNKNOWN_STAT});
    // 2000 + 1200 = 3200 is what the Tribute would total with its 500 bonus, so going by current
    // ATK would find this card instead.
    board.Place(me, LOCATION_DECK, {.attack = 2000, .defense = 1200});
    // This Link Monster and the next one, with its unknown ATK, cannot be the Tribute although
    // their raw numbers also add up to 2700.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1, .attack = 2700, .defense = 0});
    board.Place(me, LOCATION_MZONE, {.attack = UNKNOWN_STAT, .defense = 2700 - UNKNOWN_STAT});
    EXPECT_FALSE(board.CanActivate(monster));
    Card tribute = board.Place(me, LOCATION_MZONE, {.attack = attack, .defense = 2700 - attack});
    board.Affect(tribute, EFFECT_UPDATE_ATTACK, 500);
    board.Activate(monster).Resolve();
    EXPECT_TRUE(tribute.IsReason(REASON_RELEASE));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    board.Place(me, LOCATION_DECK, {.attack = 2700, .defense = 0});
    board.Place(me, LOCATION_MZONE, {.attack = 2700, .defense = 0});
    EXPECT_FALSE(board.CanActivate(monster));  // once per turn
  }
}

}  // namespace
