/*
 * Plays short scripted duels and checks where cards end up after a monster is summoned, banished
 * or turned in response. Each test fills a fresh Board, starts an action such as Summon, Banish or
 * EndTurn, and chains the players' answers onto the result in the order the duel asks for them,
 * closing with Resolve. Meanwhile slips a change in between an effect's activation and its
 * resolution, which is how the tests reach effects whose card or target has moved. Results are
 * read back through Card handles and the Duel functions, so checks belong after Resolve, except
 * those that Inspect makes while the link is pending.
 */
#include "board.h"

namespace {

const Plain kInsect = {.race = RACE_INSECT};

TEST(SummonCardMoves, TheInsectTurnsToDefenseAndMillsOneForEachInsect) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 15939448);
  board.Place(me, LOCATION_MZONE, kInsect);
  board.Place(me, LOCATION_MZONE, kInsect);
  // This face-down Insect, the Beast and the opponent's Insect must be left out of the count. The
  // expected 3 is the two face-up Insects above plus the summoned Insect itself.
  board.Place(me, LOCATION_MZONE, kInsect, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  board.Place(opponent, LOCATION_MZONE, kInsect);
  board.Summon(c)
      .Inspect([] {
        // The 0 asks for the link being handled now. Its count is fixed at activation, when the
        // summoned card already stands on the field and so counts too.
        auto info = Duel::GetOperationInfo(0, CATEGORY_DECKDES);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->player, opponent);
        EXPECT_EQ(info->param, 3);
      })
      .Resolve();
  EXPECT_TRUE(c.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 3);
}

TEST(SummonCardMoves, TheInsectSummonedInDefenseOrMovedAwayMillsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 15939448);
  // Arriving in Defense Position leaves nothing to turn, so the effect must not even be offered.
  board.SummonByEffect(c, {.position = POS_FACEUP_DEFENSE}).NeverOffering(c).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 0);

  Card other = board.Place(me, LOCATION_HAND, 15939448);
  // Here the effect does activate, but the card is already in Defense Position when it resolves.
  // Milling depends on the turn to Defense having happened, so the Graveyard stays empty.
  board.Summon(other).Meanwhile([&] { Duel::ChangePosition(other, POS_FACEUP_DEFENSE); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 0);
}

// Shared setup for the tests of one card: the monster in hand, a Trap on top of its owner's Deck
// to be equipped, and one card in the opponent's hand to be lost on a wrong call. The board has to
// stay the first member, because the others are initialised in declaration order by placing cards
// on it.
struct Gambler {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 15947754);
  Card top = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card kept = board.Place(opponent, LOCATION_HAND);
};

TEST(SummonCardMoves, TheGamblerEquipsItsTopCardFaceDownForAttack) {
  Gambler g;
  g.board.Summon(g.c)
      .Inspect([] {
        auto info = Duel::GetOperationInfo(0, CATEGORY_EQUIP);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->places(), LOCATION_DECK);
      })
      .Resolve();
  EXPECT_EQ(g.top.GetEquipTarget(), g.c);
  EXPECT_TRUE(g.top.IsFacedown());
  // The card goes from the Deck to the field face-down without being revealed, because the
  // opponent later has to guess its type.
  EXPECT_FALSE(g.board.WasShown(g.top));
  EXPECT_EQ(g.c.GetAttack(), g.c.GetBaseAttack() + 500);
}

TEST(SummonCardMoves, ARightCallSendsTheGamblerToTheGraveyard) {
  Gambler g;
  g.board.Summon(g.c).Resolve();
  // By hands the next answer to the opponent, who makes the call. Option 2 is the right one for
  // the Trap on top; the tests that pass 0 or 1 make wrong calls against the same card.
  g.board.EndTurn()
      .Inspect([] {
        // The return to the hand is only a possible operation, since the result of the call is not
        // known at activation.
        auto info = Duel::GetPossibleOperationInfo(0, CATEGORY_TOHAND);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->player, me);
      })
      .By(opponent)
      .Option(2)
      .Resolve();
  // The call is checked by revealing the equipped card, so it counts as shown from here on. The
  // opponent's hand card stays put, as a right call costs nothing.
  EXPECT_TRUE(g.board.WasShown(g.top));
  EXPECT_TRUE(g.c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(g.kept.IsLocation(LOCATION_HAND));
}

TEST(SummonCardMoves, AWrongCallCostsTheCallerACardAndSendsTheGamblerHome) {
  Gambler g;
  // Summoning by an effect here, where the test above uses a Normal Summon, shows that both kinds
  // lead to the equip and the call.
  g.board.SummonByEffect(g.c).Resolve();
  g.board.EndTurn().By(opponent).Option(1).Resolve();
  EXPECT_TRUE(g.kept.IsLocation(LOCATION_GRAVE) && g.kept.IsReason(REASON_DISCARD));
  EXPECT_TRUE(g.c.IsLocation(LOCATION_HAND));
}

TEST(SummonCardMoves, AWrongCallAgainstAnEmptyHandDoesNothing) {
  Gambler g;
  g.board.Summon(g.c).Resolve();
  // Takes away the only card in the opponent's hand before the call. The return to the hand hangs
  // on the discard, so with nothing to discard the monster stays on the field even though the call
  // is wrong.
  Duel::SendtoGrave(g.kept, REASON_RULE);
  g.board.EndTurn().By(opponent).Option(0).Resolve();
  EXPECT_TRUE(g.c.IsLocation(LOCATION_MZONE));
}

TEST(SummonCardMoves, OnlyOneGamblerIsCalledInAnEndPhase) {
  Gambler g;
  Card second = g.board.Place(me, LOCATION_HAND, 15947754);
  // Place puts a card on top of the Deck, so this one covers the fixture's Trap. The first monster
  // summoned takes it, and the second takes the fixture's card beneath.
  Card under = g.board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  g.board.SummonByEffect(second).Resolve();
  g.board.Summon(g.c).Resolve();
  EXPECT_TRUE(under.GetEquipTarget() == second && g.top.GetEquipTarget() == g.c);
  // Both monsters could be called in this End Phase; First picks which goes first. One right call
  // sends that one to the Graveyard, and the other must stay without a second call being made.
  g.board.EndTurn().First(second).By(opponent).Option(2).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(g.c.IsLocation(LOCATION_MZONE));
}

TEST(SummonCardMoves, TheGamblerTurnedFaceDownEquipsNothing) {
  Gambler g;
  // Turned face-down before its effect resolves, the monster can carry no equip, and the top card
  // must not leave the Deck.
  g.board.Summon(g.c).Meanwhile([&] { Duel::ChangePosition(g.c, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_TRUE(g.top.IsLocation(LOCATION_DECK));
}

TEST(SummonCardMoves, TheGamblerWithAnEmptyDeckEquipsNothingAndIsNeverCalled) {
  // With no card to equip at the summon there is nothing to call in the End Phase either, so the
  // second half of the test answers no prompt.
  Board board({.deck = 0});
  Card c = board.Place(me, LOCATION_HAND, 15947754);
  board.Summon(c).Resolve();
  EXPECT_TRUE(c.GetEquipGroup().empty());
  board.EndTurn().Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(SummonCardMoves, FaceDownCardsOfBothPlayersReturnToTheHand) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 17597059);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card set = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEDOWN});
  // The one face-up card is the control: it must stay while the face-down cards of both sides
  // leave.
  Card faceup = board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(c).Resolve();
  for (Card card : {mine, set, theirs}) EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(faceup.IsLocation(LOCATION_MZONE));
}

TEST(SummonCardMoves, TheDrawerAloneJudgesItsDraw) {
  // Plays the same duel with a monster on top and then with a Spell, so both verdicts on the drawn
  // card are covered.
  for (bool monster : {true, false}) {
    SCOPED_TRACE(monster);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 17720747);
    Card top = board.Place(me, LOCATION_DECK, monster ? Plain{} : Plain{.type = TYPE_SPELL});
    board.Summon(c).Resolve();
    // The drawn card is revealed whatever it is. A monster is kept and the drawer stays; anything
    // else leaves the hand and takes the drawer to the Graveyard.
    EXPECT_TRUE(board.WasShown(top));
    EXPECT_EQ(top.IsLocation(LOCATION_HAND), monster);
    EXPECT_EQ(c.IsLocation(LOCATION_GRAVE), !monster);
  }
}

TEST(SummonCardMoves, TheDrawerWithCompanyDrawsNothingAndCannotBeSpecialSummoned) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 17720747);
  // A single other card on its side of the field is enough to stop the draw, even a Trap.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card top = board.Place(me, LOCATION_DECK);
  board.Summon(c).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_DECK));
  Card other = board.Place(me, LOCATION_HAND, 17720747);
  EXPECT_FALSE(other.IsCanBeSpecialSummoned(Effect(), me));
}

TEST(SummonCardMoves, TheDrawerLeftBeforeADrawnSpellIsNotDestroyed) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 17720747);
  Card top = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // The drawer is back in the hand when the Spell is drawn. The Spell is still sent to the
  // Graveyard, but the drawer is no longer on the field to be destroyed.
  board.Summon(c).Meanwhile([&] { Duel::SendtoHand(c, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
}

const Plain kRitualFiend = {.type = TYPE_EFFECT | TYPE_RITUAL, .race = RACE_FIEND};
const Plain kRitualSpell = {.type = TYPE_SPELL | TYPE_RITUAL};

TEST(SummonCardMoves, ARitualMonsterSentFromTheHandOffersARitualSpell) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21960890);
  Card fiend = board.Place(me, LOCATION_HAND, kRitualFiend);
  // Decoys: this Ritual Monster has the wrong race, and the plain Spell placed below is not a
  // Ritual Spell.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_RITUAL, .race = RACE_WARRIOR});
  Card spell = board.Place(me, LOCATION_DECK, kRitualSpell);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // The answers follow the two halves of the effect: first the monster to send, then Yes to the
  // optional search, then the Spell to add.
  board.Summon(c)
      .Trigger(c)
      .Inspect([] {
        // Adding a card is declared as possible only, because it depends on the first half and on
        // the player agreeing.
        auto info = Duel::GetPossibleOperationInfo(0, CATEGORY_TOHAND);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->places(), LOCATION_DECK);
      })
      .Choose(fiend)
      .Yes()
      .Choose(spell)
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell));
  // A second copy in the same turn is not offered its effect, although a fitting Ritual Monster is
  // in the Deck again: the effect is limited to once per turn.
  Card copy = board.Place(me, LOCATION_HAND, 21960890);
  board.Place(me, LOCATION_DECK, kRitualFiend);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(SummonCardMoves, NoSearchIsOfferedWhenTheRitualMonsterIsNotInTheGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21960890);
  Card fiend =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_RITUAL, .race = RACE_ZOMBIE});
  Card spell = board.Place(me, LOCATION_DECK, kRitualSpell);
  // The redirect banishes the monster on its way to the Graveyard. The search needs it to arrive
  // there, so the script has no Yes, and the Ritual Spell stays in the Deck.
  board.Affect(fiend, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
  board.Summon(c).Trigger(c).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
}

TEST(SummonCardMoves, BanishedItSummonsABanishedFiendOrZombieOfLevelFourOrLower) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 21960890);
  Card zombie = board.Place(me, LOCATION_REMOVED, {.race = RACE_ZOMBIE, .level = 4});
  // From here on each card fails one condition: Level 5 is one above the limit, then come a wrong
  // race, a face-down card, an opponent's card and one that cannot be targeted.
  board.Place(me, LOCATION_REMOVED, {.race = RACE_FIEND, .level = 5});
  board.Place(me, LOCATION_REMOVED, {.race = RACE_WARRIOR});
  board.Place(me, LOCATION_REMOVED, {.race = RACE_FIEND}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_REMOVED, {.race = RACE_FIEND});
  Card untargetable = board.Place(me, LOCATION_REMOVED, {.race = RACE_FIEND});
  board.Affect(untargetable, EFFECT_CANNOT_BE_EFFECT_TARGET, 1);
  // The card that was just banished is itself among the valid targets, so the offer is the card
  // and the Level 4 Zombie, nothing else.
  board.Banish(opponent, c).Trigger(c).Offering({c, zombie}).Choose(zombie).Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_MZONE));
  Card copy = board.Place(me, LOCATION_MZONE, 21960890);
  board.Banish(opponent, copy).NeverOffering(copy).Resolve();
}

TEST(SummonCardMoves, BanishedWithoutAFreeZoneItSummonsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21960890);
  // All five Main Monster Zones are taken. The card is banished from the hand, not from the field,
  // so that no zone comes free.
  board.Fill(me, LOCATION_MZONE, 5);
  board.Place(me, LOCATION_REMOVED, {.race = RACE_FIEND});
  board.Banish(opponent, c).NeverOffering(c).Resolve();
}

TEST(SummonCardMoves, TheSeerTakesTheTopCardAndSkipsItsNextDrawPhase) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27995943);
  Card top = board.Place(me, LOCATION_DECK);
  // The string id names the choice that takes the top card into the hand; the other choice puts it
  // on the bottom.
  board.Summon(c).Trigger(c).Option(aux::Stringid(27995943, 2)).Resolve();
  // Starting from 8000, the activation has taken 500 LP.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND) && board.WasShown(top));
  Card copy = board.Place(me, LOCATION_HAND, 27995943);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
  // Counted after the second copy has left the hand. Two turn ends lead to my next turn, whose
  // Draw Phase is skipped, and two more to the one after it, which draws as usual.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

TEST(SummonCardMoves, TheSeerAnswersASummonFollowedByMore) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27995943);
  Card other = board.Place(me, LOCATION_HAND);
  // Another summon follows in the same effect, so this one is not the last thing to happen.
  // Decline needs the offer to be made, which is the whole check here.
  board.SummonAmidEffect(c, other).Decline(c).Resolve();
}

TEST(SummonCardMoves, TheSeerAnswersASummonInTheDamageStep) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27995943);
  Card top = board.Place(me, LOCATION_DECK);
  Card attacker = board.Place(me, LOCATION_MZONE);
  // Gives the attacker a quick effect that may be used in the Damage Step and summons the card
  // there, so that its trigger has to answer inside that step.
  Quick(attacker, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition([](const Call&) { return Duel::GetCurrentPhase() == PHASE_DAMAGE; })
      .SetOperation([c](const Call& call) { Duel::SpecialSummon(c, call.tp); })
      .Register();
  board.Attack(attacker, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE; }, attacker)
      .Trigger(c)
      .Option(aux::Stringid(27995943, 2))
      .Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
}

TEST(SummonCardMoves, TheSeerCanPutTheTopCardOnTheBottomAndOnlyThatIfItCannotBeTaken) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27995943);
  Card top = board.Place(me, LOCATION_DECK);
  board.Affect(top, EFFECT_CANNOT_TO_HAND);
  // No Option is given: with taking the card ruled out, a single choice is left. Sequence 0 is the
  // bottom of the Deck.
  board.Summon(c).Trigger(c).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_DECK) && top.IsSequence(0));
}

TEST(SummonCardMoves, TheSeerInItsOwnDrawPhaseSkipsTheNextDrawPhaseNotThisOne) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, 27995943);
  board.Place(me, LOCATION_DECK);
  Card quick = board.PlaceQuick(
      me, TYPE_TRAP, {.operation = [c](const Call& call) { Duel::SpecialSummon(c, call.tp); }});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // The chain count of 0 makes the Trap wait until nothing else is resolving in the Draw Phase, by
  // which time the regular draw is done.
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_DRAW) && Duel::GetCurrentChain() == 0; }, quick)
      .Trigger(c)
      .Option(aux::Stringid(27995943, 2))
      .Resolve();
  // Drawn at the start of the Draw Phase (+1), the card taken (+1), the summoned card gone (-1).
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  // The Draw Phase skipped is that of my next turn, so the count holds after two turn ends and
  // grows by one only after four.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
}

TEST(SummonCardMoves, BanishedCardsGoBackToTheirDecksForAttack) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 28297833);
  board.Fill(me, LOCATION_REMOVED, 2);
  board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_SPELL});
  Card fusion = board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_FUSION});
  board.Summon(c).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED, LOCATION_REMOVED), 0);
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  // Four cards go back but the gain is 300, so the Fusion Monster that returned to the Extra Deck
  // does not count.
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack() + 300);
  Card special = board.Place(me, LOCATION_HAND, 28297833);
  board.Place(me, LOCATION_REMOVED);
  // Summoned by an effect, the card leaves the banished card where it is, so only the Normal
  // Summon starts the shuffle.
  board.SummonByEffect(special).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 1);
}

TEST(SummonCardMoves, TheShufflerTurnedFaceDownGainsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 28297833);
  board.Fill(me, LOCATION_REMOVED, 2);
  board.Summon(c).Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 0);
  // The cards still went back, but the gain was lost. Turning the monster face-up again shows that
  // the ATK was never added, not merely hidden.
  board.ChangePosition(me, c, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack());
}

TEST(SummonCardMoves, BanishedItBanishesFiveFromTheTopOfEachDeck) {
  Board board({.deck = 3});
  Card c = board.Place(me, LOCATION_MZONE, 28297833);
  Group mine = board.Fill(me, LOCATION_DECK, 5);
  board.Banish(opponent, c).Resolve();
  for (Card card : mine) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && card.IsFaceup());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 3);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 0);
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack() + 500);
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetAttack(), c.GetBaseAttack());
}

TEST(SummonCardMoves, ADarkMonsterIsSentFromTheDeckEvenInTheDamageStep) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 28985331);
  Card dark = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  // The Trap carries the Damage Step property as well, or it could not be activated there to bring
  // the monster out.
  Card quick = board.PlaceQuick(
      me, TYPE_TRAP, {.property = EFFECT_FLAG_DAMAGE_STEP, .operation = [c](const Call& call) {
                        Duel::SpecialSummon(c, call.tp);
                      }});
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, quick)
      .Trigger(c)
      .Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_GRAVE));
  // A card sent from the Deck straight to the Graveyard is not revealed first.
  EXPECT_FALSE(board.WasShown(dark));
}

}  // namespace
