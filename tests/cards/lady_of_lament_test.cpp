/*
 * Plays three cards through a board harness: the Lady, the setter and the reviver, held as
 * passcodes. Each test places cards on its own Board, scripts one play as a chain of steps ending
 * in Resolve(), and then asks the Card handles where the cards lie. Steps such as Offering and
 * NeverOffering state which candidates the rules must present or withhold, so they are checks as
 * much as input. CanActivate is asked between placements to find the card that makes an activation
 * legal. Tests share constants only, and a second Board in one test starts the turn counts afresh.
 */
#include "board.h"

namespace {

constexpr Passcode kLady = 14504454, kSetter = 23898021, kReviver = 25643346;

// 1200 + 800 = 2000, with two different non-zero halves, so neither stat alone reaches the sum.
const Plain kFiend2000 = {
    .type = TYPE_MONSTER | TYPE_EFFECT, .race = RACE_FIEND, .attack = 1200, .defense = 800};
const Plain kNormalTrap = {.type = TYPE_TRAP};

TEST(LadyOfLament, TheLadyRevivesALadyOfLamentOnItsNormalSummon) {
  Board board;
  Card lady = board.Place(me, LOCATION_HAND, kLady);
  Card revived = board.Place(me, LOCATION_GRAVE, kReviver);
  // A bystander in the Graveyard: Offering below names the reviver alone, so this one must be left
  // out.
  board.Place(me, LOCATION_GRAVE, {});
  board.Summon(lady).Trigger(lady).Offering({revived}).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
}

TEST(LadyOfLament, TheLadySummonsItselfByBanishingATrap) {
  Board board;
  Card lady = board.Place(me, LOCATION_HAND, kLady);
  // Two refusals come before the success: with an empty Graveyard, then with a Spell in it. Only
  // the Trap added next makes the activation legal.
  EXPECT_FALSE(board.CanActivate(lady));
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(lady));
  Card trap = board.Place(me, LOCATION_GRAVE, kNormalTrap);
  board.Activate(lady).Resolve();
  EXPECT_TRUE(lady.IsLocation(LOCATION_MZONE) && trap.IsLocation(LOCATION_REMOVED));
  // The first Trap is banished by now, so the Graveyard holds just the Spell; the Trap placed next
  // lies in the hand and does not serve.
  Card second = board.Place(me, LOCATION_HAND, kLady);
  board.Place(me, LOCATION_HAND, kNormalTrap);
  EXPECT_FALSE(board.CanActivate(second));
  // Its revival needs a zone of its player's own.
  Board full;
  Card summoned = full.Place(me, LOCATION_HAND, kLady);
  full.Place(me, LOCATION_GRAVE, kReviver);
  // Four fillers and the summoned Lady take all five Main Monster Zones, so the revival has a
  // target in the Graveyard but nowhere to put it.
  full.Fill(me, LOCATION_MZONE, 4, {});
  full.Summon(summoned).NeverOffering(summoned).Resolve();
}

// The search finds a Fiend whose printed ATK and DEF are each known and add up to 2000.
TEST(LadyOfLament, TheLadySearchesAFiendOfTwoThousandWhenTributed) {
  Board board;
  Card lady = board.Place(me, LOCATION_MZONE, kLady);
  Card fiend = board.Place(me, LOCATION_DECK, kFiend2000);
  // 0 + 2000 counts: zero is a known value. The next card tests the same on the DEF side.
  Card no_attack =
      board.Place(me, LOCATION_DECK, {.race = RACE_FIEND, .attack = 0, .defense = 2000});
  Card no_defense =
      board.Place(me, LOCATION_DECK, {.race = RACE_FIEND, .attack = 2000, .defense = 0});
  board.Place(me, LOCATION_DECK, kLady);
  // -1 + 2001 is 2000 as well, but a negative ATK stands for an unknown one, so a bare sum check
  // would wrongly let this Fiend in.
  board.Place(me, LOCATION_DECK, {.race = RACE_FIEND, .attack = -1, .defense = 2001});
  // The right sum on the wrong race.
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .attack = 1000, .defense = 1000});
  // Level 5 needs one Tribute, so the first Choose below hands over the Lady.
  Card tributing = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Summon(tributing)
      .Choose({lady})
      .Trigger(lady)
      .Offering({fiend, no_attack, no_defense})
      .Choose({fiend})
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_HAND) && board.WasShown(fiend, opponent));
  // The Tribute and destruction triggers share one count.
  Card second = board.Place(me, LOCATION_MZONE, kLady);
  // Another Fiend to find, so the silence that follows comes from the spent count and not from an
  // empty Deck.
  board.Place(me, LOCATION_DECK, kFiend2000);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

TEST(LadyOfLament, TheLadySearchesOnlyWhenTheOpponentDestroysIt) {
  Board board;
  Card lady = board.Place(me, LOCATION_MZONE, kLady);
  board.Place(me, LOCATION_DECK, kFiend2000);
  // This loss must not use up the turn's search, or the second Lady could not trigger below.
  board.Destroy(me, lady).NeverOffering(lady).Resolve();
  Card again = board.Place(me, LOCATION_MZONE, kLady);
  board.Destroy(opponent, again).Trigger(again).Resolve();
  // The one Fiend in the Deck is taken without a Choose step, and it is the only card in the hand.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(LadyOfLament, TheSetterTakesABaseAttackOfAThousandOnItsNormalSummon) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  board.Summon(setter).Resolve();
  EXPECT_EQ(setter.GetAttack(), 1000);
  Board special;
  Card summoned = special.Place(me, LOCATION_HAND, kSetter);
  // A Special Summon leaves the ATK at 1600, which shows that the 1000 above comes from the Normal
  // Summon.
  special.SummonByEffect(summoned).Resolve();
  EXPECT_EQ(summoned.GetAttack(), 1600);
}

// The opponent chooses which of the 3 shown Traps is Set; the others stay in the Deck.
TEST(LadyOfLament, TheSetterLetsTheOpponentPickOneOfThreeTraps) {
  Board board;
  Card setter = board.Place(me, LOCATION_MZONE, kSetter);
  Card dark = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_MZONE, {});
  Group traps = board.Fill(me, LOCATION_DECK, 2, kNormalTrap);
  // A third Trap, but a Continuous one: two Normal Traps and this do not make the three that are
  // needed.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(setter));
  Card third = board.Place(me, LOCATION_DECK, kNormalTrap);
  // The first Choose names the monster that goes to the Graveyard, the second the three Traps to
  // show. By(opponent) then hands the last choice to the other player.
  board.Activate(setter)
      .Choose({dark})
      .Choose({traps[0], traps[1], third})
      .By(opponent)
      .Choose({third})
      .Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(third.IsLocation(LOCATION_SZONE) && third.IsFacedown());
  EXPECT_TRUE(board.WasShown(traps[0], opponent));
  EXPECT_TRUE(traps[0].IsLocation(LOCATION_DECK) && traps[1].IsLocation(LOCATION_DECK));
  // Once per turn, by name.
  board.Place(me, LOCATION_DECK, kNormalTrap);
  // With the Trap placed above, the Deck again holds three Normal Traps, and here is a new DARK
  // monster: just the turn's limit is left to refuse both copies.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(setter));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kSetter)));
}

// A Trap banished face-down is out of reach; the Set Trap goes to the bottom of the Deck once it
// leaves, also after its activation.
TEST(LadyOfLament, TheReviverSetsATrapThatLeavesForTheDeckBottom) {
  // Ten other cards in the Deck give the last check its meaning: sequence 0 is then the bottom and
  // not simply the only place.
  Board board({.deck = 10});
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Group fodder = board.Fill(me, LOCATION_MZONE, 2, {});
  board.Place(me, LOCATION_REMOVED, kNormalTrap, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(reviver));
  Card trap = board.Place(me, LOCATION_REMOVED, kNormalTrap);
  // Gives the plain Trap an activation of its own, which the later Activate(trap) needs.
  Activation(trap).Register();
  board.Activate(reviver).Choose(fodder).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  // Two new monsters and a Trap in the Graveyard meet the needs of a second reviver, so its
  // refusal is due to the turn's use.
  board.Fill(me, LOCATION_MZONE, 2, {});
  board.Place(me, LOCATION_GRAVE, kNormalTrap);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kReviver)));
  EXPECT_TRUE(trap.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT));
  // A Trap cannot be activated in the turn it was Set, and the redirect has to outlast that turn.
  board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT));
  // Filled from inside the chain, because after Resolve() the Trap has already left the field and
  // can no longer show the effect there.
  bool kept = false;
  board.Activate(trap)
      .Inspect([&] { kept = bool(trap.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT)); })
      .Resolve();
  EXPECT_TRUE(kept);
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
  EXPECT_EQ(trap.GetSequence(), 0);
}

// A Trap in the Graveyard serves as well, Set on its player's own field.
TEST(LadyOfLament, TheReviverSetsATrapFromTheGraveyard) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Group two = board.Fill(me, LOCATION_MZONE, 2, {});
  Card buried = board.Place(me, LOCATION_GRAVE, kNormalTrap);
  board.Activate(reviver).Choose(two).Choose({buried}).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_SZONE) && buried.IsControler(me));
}

// The Lady's search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(LadyOfLament, TheLadysSearchIsDeclaredForNoPlayer) {
  // The expected player below stays PLAYER_0 although the opponent holds all the cards, so the
  // declared value does not follow the controller.
  Board board({.turn_player = opponent});
  Card lady = board.Place(opponent, LOCATION_MZONE, kLady);
  board.Place(opponent, LOCATION_DECK, kFiend2000);
  Card tributing = board.Place(opponent, LOCATION_HAND, {.level = 5});
  board.Summon(tributing)
      .Choose({lady})
      .Trigger(lady)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

// The Lady's revival declares its target, and its summon from the hand this card.
TEST(LadyOfLament, TheLadysRevivalAndSelfSummonAreDeclared) {
  Board board;
  Card lady = board.Place(me, LOCATION_HAND, kLady);
  Card revived = board.Place(me, LOCATION_GRAVE, kReviver);
  // The declaration is read while the link waits and must hold this very card, not only a count
  // and a place.
  board.Summon(lady)
      .Trigger(lady)
      .Inspect([revived] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, revived, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));

  // A new board, where the Lady in the hand declares herself instead of a card in the Graveyard.
  Board hand;
  Card held = hand.Place(me, LOCATION_HAND, kLady);
  hand.Place(me, LOCATION_GRAVE, kNormalTrap);
  hand.Activate(held)
      .Inspect([held] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, held, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
}

}  // namespace
