/*
 * Plays removal cards on a scripted board and checks which activations are allowed and where the
 * cards end up. Each test starts from a fresh Board, places cards by passcode or by bare traits,
 * and chains the choices and responses of a play up to Resolve. The expectations on location,
 * reason and life points read the state left after that call. Tests that vary a condition loop
 * over it and build a new Board in each pass, so a once-per-turn use or a moved card cannot leak
 * into the next case.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN};

TEST(TargetedRemoval, HandActivationNeedsAnEmptyRowAgainstTwoCards) {
  struct Case {
    int mine, theirs;
    bool offered;
  };
  // The first case is the legal one and the other two each change a single number, so a failure
  // shows which half of the condition broke: the opponent's count or the player's own empty row.
  for (auto [mine, theirs, offered] : {Case{0, 2, true}, {0, 1, false}, {1, 2, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_HAND, 14883228);
    board.Fill(me, LOCATION_SZONE, mine, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Fill(opponent, LOCATION_SZONE, theirs, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    EXPECT_EQ(board.CanActivate(trap), offered) << mine << " against " << theirs;
  }
}

TEST(TargetedRemoval, ATrapAnswersASpellByDestroyingIt) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 15103313);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card trap = board.Place(opponent, LOCATION_SZONE, 14883228);
  // With no Spell activated yet, the trap has nothing to answer.
  EXPECT_FALSE(board.CanActivate(trap));
  board.Activate(spell).Respond(trap).Offering({spell}).Resolve();
  EXPECT_TRUE(spell.IsReason(REASON_DESTROY));
  // Destroying a Spell does not negate it, so its effect still puts the player's own monster in
  // the Graveyard.
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(TargetedRemoval, ATargetThatChangedControlStays) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 15103313);
  Card monster = board.Place(me, LOCATION_MZONE);
  // Control moves after the monster was targeted but before the Spell resolves, so the effect has
  // to check its target again at resolution.
  board.Activate(spell).Meanwhile([&] { Duel::GetControl(monster, opponent); }).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

TEST(TargetedRemoval, TheReturnCannotBeNegated) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 15866454);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, kSet);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The Spell is chain link 1 and the watcher answers it as link 2, which is why both negations
  // are tried on link 1.
  board.Activate(spell)
      .Choose(set)
      .Respond(watcher)
      .Meanwhile([] { EXPECT_FALSE(Duel::NegateActivation(1) || Duel::NegateEffect(1)); })
      .Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_HAND));
  // Life starts at 8000; the watcher's gain of 100 shows that the choice counted as targeting.
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it was targeted";
}

TEST(TargetedRemoval, TheSpellMayGoBackToTheDeckOnlyAfterResolving) {
  enum Return { kTaken, kDeclined, kLeftTheGraveyard };
  for (Return how : {kTaken, kDeclined, kLeftTheGraveyard}) {
    SCOPED_TRACE(how);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 16437822);
    Card set_copy = board.Place(me, LOCATION_SZONE, 16437822);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Card remover = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Quick(remover, LOCATION_MZONE)
        .SetOperation([spell](const Call&) { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
        .Register();
    // The opposing monster alone is not enough; the Spell becomes playable once the equip below is
    // attached to it.
    EXPECT_FALSE(board.CanActivate(spell));
    board.Equip(board.Place(me, LOCATION_SZONE, 75560629), monster);
    Play play = board.Activate(spell);
    if (how == kDeclined) {
      play.Decline(spell).Resolve();
    } else if (how == kTaken) {
      play.Trigger(spell).Resolve();
    } else {
      // The remover waits until the Spell is in the Graveyard. Answering earlier, it would banish
      // the Spell before its return was triggered.
      play.Trigger(spell)
          .RespondWhen([&] { return spell.IsLocation(LOCATION_GRAVE); }, remover)
          .Resolve();
    }
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(spell.GetLocation(), how == kTaken      ? LOCATION_DECK
                                   : how == kDeclined ? LOCATION_GRAVE
                                                      : LOCATION_REMOVED);
    // This copy goes from the field to the Graveyard without having resolved, so it gets no offer.
    board.Destroy(opponent, set_copy).NeverOffering(set_copy).Resolve();
  }
}

// What the Spell noted as it left the field after resolving is no answer to a later trip from the
// hand to the Graveyard.
TEST(TargetedRemoval, TheSpellSentFromTheHandAfterAnEarlierResolutionStaysInTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 16437822);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Equip(board.Place(me, LOCATION_SZONE, 75560629), monster);
  // Declining keeps the Spell in the Graveyard, ready to be taken back to the hand; accepting
  // would have put it in the Deck.
  board.Activate(spell).Decline(spell).Resolve();
  board.SendToHand(me, spell).Resolve();
  board.SendToGrave(me, spell).NeverOffering(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(TargetedRemoval, BanishedCardsReturnOnlyInTradeForGraveyardCards) {
  for (bool targets_stay : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 11110218);
    Group grave = board.Fill(opponent, LOCATION_GRAVE, 2);
    // A third card makes the choice of two a real one.
    board.Place(opponent, LOCATION_GRAVE);
    Group banished = board.Fill(opponent, LOCATION_REMOVED, 2);
    board.Activate(spell)
        .Choose(grave)
        .Meanwhile([&] { Duel::SendtoHand(targets_stay ? Group() : grave, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(grave[1].IsLocation(LOCATION_REMOVED), targets_stay);
    EXPECT_EQ(banished[1].IsLocation(LOCATION_GRAVE), targets_stay);
    // When the targets stay, the Graveyard again holds 3 - 2 + 2 = 3 cards with 2 banished, so the
    // refusal does not come from a lack of cards.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 11110218))) << "a second copy";
  }
}

TEST(TargetedRemoval, EachModeHasItsOwnCostAndEffect) {
  for (int mode : {0, 1}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 17151328);
    Card water = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
    Card fire = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Activate(spell).Option(mode);
    (mode == 0 ? play : play.Yes()).Resolve();
    EXPECT_EQ(water.IsReason(REASON_DISCARD), mode == 0);
    EXPECT_EQ(monster.IsReason(REASON_DESTROY), mode == 0);
    EXPECT_EQ(fire.IsReason(REASON_DESTROY), mode == 1);
    // The hand starts with three cards. Mode 0 loses the Spell and the discard, leaving 1; mode 1
    // loses the Spell and the destroyed card but gains one, leaving 2. The count must come before
    // the second copy is placed.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1 + mode);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 17151328))) << "a second copy";
  }
}

TEST(TargetedRemoval, TheGraveyardEffectRevivesOntoAnEmptyField) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, 17151328);
  Card big = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .level = 8});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .level = 6});
  // The player's field is empty here and below; the opposing monster is the only change that makes
  // the activation legal.
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(big.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(TargetedRemoval, ThePrintedAttackOfTheTributeBoundsTheTargets) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 17427333);
  Card weak = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 999});
  // The current attack is now 2999, yet the printed 999 still falls short of the 1000 that
  // suffices below.
  board.Affect(weak, EFFECT_UPDATE_ATTACK, 2000);
  // Enough attack, but the wrong race for the tribute.
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .attack = 2000});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(trap));
  Card exact = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 1000});
  EXPECT_TRUE(board.CanActivate(trap));
  // With this one gone, the 2900 monster is the only Machine that can pay, and it allows two
  // targets.
  board.Destroy(opponent, exact).Resolve();
  Card strong = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 2900});
  board.Activate(trap).AtMost(2).Choose(theirs).Resolve();
  EXPECT_TRUE(strong.IsReason(REASON_RELEASE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
}

TEST(TargetedRemoval, OnlyATrapTakesItsCopiesWithIt) {
  for (CardType type : {TYPE_TRAP, TYPE_SPELL}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 17449108);
    Card set = board.Place(opponent, LOCATION_SZONE, {.code = 500, .type = type}, kSet);
    Card copy = board.Place(me, LOCATION_DECK, {.code = 500, .type = type});
    Card their_copy = board.Place(opponent, LOCATION_DECK, {.code = 500, .type = type});
    board.Activate(spell).Resolve();
    EXPECT_TRUE(set.IsLocation(LOCATION_REMOVED));
    // Copies in both Decks follow a Trap, while a Spell is banished alone.
    for (Card c : {copy, their_copy}) EXPECT_EQ(c.IsLocation(LOCATION_REMOVED), type == TYPE_TRAP);
    // Each player sees the copy taken from the other's Deck; for a Spell neither copy is shown.
    EXPECT_EQ(board.WasShown(copy, opponent), type == TYPE_TRAP);
    EXPECT_EQ(board.WasShown(their_copy, me), type == TYPE_TRAP);
  }
}

}  // namespace
