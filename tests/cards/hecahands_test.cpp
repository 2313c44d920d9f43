/*
 * Checks two Hecahands monsters, a Spell and a Trap: battle protection, Fusion from the hand,
 * searching, summoning from the opponent's hand, and negation. The tests build a Board, start an
 * action, answer its prompts in the order they appear and read the result after Resolve. Offering
 * and NeverOffering pin down what a prompt may contain, so decoys are placed beside the proper
 * targets. Limits per turn are tested by giving a second copy whatever it needs and expecting a
 * refusal, which is why those checks stay on the Board where the first copy was used.
 */
#include "board.h"

namespace {

constexpr Passcode kFuser = 18321034, kSpell = 20415050, kThief = 21637502, kTrap = 29792472;

const Plain kHecahands = {.setcodes = {SET_HECAHANDS}, .race = RACE_ILLUSION};
// Has the race and the Fusion type but no Hecahands setcode, so the tests that use it show that
// the Fuser's return does not ask for the archetype.
const Plain kIllusionFusion = {.type = TYPE_FUSION, .race = RACE_ILLUSION};

// The monster that battles either Hecahands monster survives too, on either side, and only while
// it battles one.
TEST(Hecahands, NeitherMonsterOfABattleIsDestroyed) {
  for (Passcode code : {kFuser, kThief}) {
    SCOPED_TRACE(code);
    Board board;
    Card heca = board.Place(me, LOCATION_MZONE, code);
    // Stands beside the Hecahands monster and attacks the same target afterwards, which shows that
    // the protection does not spread to my other battles.
    Card other = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 100, .defense = 100});
    board.Attack(heca, target).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
    // The target that just survived now falls, so it was the battle with the Hecahands monster
    // that protected it and nothing lasting.
    board.Attack(other, target).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));

    // The other direction: the Hecahands monster is attacked on the opponent's turn by a monster
    // with 3000 attack and has to survive as well.
    Board theirs({.turn_player = opponent});
    Card mine = theirs.Place(me, LOCATION_MZONE, code);
    Card attacker = theirs.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    theirs.Attack(attacker, mine).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  }
}

TEST(Hecahands, TheFuserFusesAHecahandsFusionMonsterWithItself) {
  Board board;
  Card fuser = board.Place(me, LOCATION_HAND, kFuser);
  // A default Plain fills the Warrior slot of the recipes below, which is why it ends up in the
  // Graveyard with the Fuser.
  Card partner = board.Place(me, LOCATION_HAND, Plain{});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_HECAHANDS}});
  // Gets the same recipe as the proper Fusion monster but no setcode. Offering({fusion}) then
  // shows that the archetype is required, since the materials would suit both.
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Fusion::AddProcMix(fusion, {kFuser, material::OfRace(RACE_WARRIOR)});
  Fusion::AddProcMix(other, {kFuser, material::OfRace(RACE_WARRIOR)});
  board.Activate(fuser).Offering({fusion}).Choose({fusion}).Resolve();
  EXPECT_TRUE(board.WasShown(fuser, opponent));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fuser.IsLocation(LOCATION_GRAVE) && partner.IsLocation(LOCATION_GRAVE));
  // Once per turn by name: a second copy with a recipe of its own is refused.
  Card copy = board.Place(me, LOCATION_HAND, kFuser);
  // The first Fusion consumed the earlier partner. Without a new one the copy would be refused for
  // want of material, and the limit by name would go untested.
  board.Place(me, LOCATION_HAND, Plain{});
  Card again = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_HECAHANDS}});
  Fusion::AddProcMix(again, {kFuser, material::OfRace(RACE_WARRIOR)});
  EXPECT_FALSE(board.CanActivate(copy));

  // A recipe that it is not part of is not offered.
  Board without;
  Card second = without.Place(me, LOCATION_HAND, kFuser);
  // The two materials satisfy the Warrior recipe completely, so the refusal can only come from the
  // Fuser having no part in it.
  without.Fill(me, LOCATION_HAND, 2, Plain{});
  Card warriors =
      without.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_HECAHANDS}});
  Fusion::AddProcMix(warriors, {material::OfRace(RACE_WARRIOR), material::OfRace(RACE_WARRIOR)});
  EXPECT_FALSE(without.CanActivate(second));
}

TEST(Hecahands, TheFuserReturnsWhenAnIllusionFusionReachesYourGraveyardAfterIt) {
  // The rows after the first each spoil one condition: the race, the Fusion type, the Graveyard it
  // reaches, and the order of arrival. In the last row the Fuser is sent in the same move, so it
  // was not yet in the Graveyard when the Fusion monster got there.
  for (auto [plain, owner, together, offered] :
       {std::tuple(kIllusionFusion, me, false, true),
        {Plain{.type = TYPE_FUSION, .race = RACE_FIEND}, me, false, false},
        {Plain{.race = RACE_ILLUSION}, me, false, false},
        {kIllusionFusion, opponent, false, false},
        {kIllusionFusion, me, true, false}}) {
    Board board;
    // For the joint case the Fuser has to start on the field, or it could not be part of the group
    // that is sent.
    Card fuser = board.Place(me, together ? LOCATION_MZONE : LOCATION_GRAVE, kFuser);
    Card fusion = board.Place(owner, LOCATION_MZONE, plain);
    Group sent = together ? Group(fusion) + Group(fuser) : Group(fusion);
    Play play = board.SendToGrave(owner, sent);
    if (offered) {
      play.Trigger(fuser).Resolve();
    } else {
      play.NeverOffering(fuser).Resolve();
    }
    EXPECT_EQ(fuser.IsLocation(LOCATION_HAND), offered) << offered << together;
  }
}

TEST(Hecahands, TheFuserReturnsOncePerTurnByName) {
  Board board;
  Card fuser = board.Place(me, LOCATION_GRAVE, kFuser);
  Card copy = board.Place(me, LOCATION_GRAVE, kFuser);
  Card first = board.Place(me, LOCATION_MZONE, kIllusionFusion);
  Card second = board.Place(me, LOCATION_MZONE, kIllusionFusion);
  // Both copies lie in the Graveyard and meet the condition. The test names one, and the next line
  // shows that its use also spends the other's.
  board.SendToGrave(me, first).Trigger(fuser).Resolve();
  board.SendToGrave(me, second).NeverOffering(copy).Resolve();
  EXPECT_TRUE(fuser.IsLocation(LOCATION_HAND) && copy.IsLocation(LOCATION_GRAVE));
}

TEST(Hecahands, TheSpellSetsACardOnlyWhenItsOptionalCostWasPaid) {
  for (bool pay : {true, false}) {
    SCOPED_TRACE(pay);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    // The only other card on my field, and so the one that can pay the optional cost.
    Card fodder = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
    Card monster = board.Place(me, LOCATION_DECK, kHecahands);
    board.Place(me, LOCATION_DECK, kHecahands);
    // A copy of the Spell in the deck must not be among the cards to Set: Offering({trap}) below
    // demands that the Trap is the only choice.
    board.Place(me, LOCATION_DECK, kSpell);
    Card trap = board.Place(me, LOCATION_DECK, kTrap);
    Play play = board.Activate(spell);
    if (pay) {
      // The answers follow the order of the prompts: agree to the cost, pick the card to send,
      // pick the monster, agree to Set, and see the Trap offered alone. Declining the cost also
      // removes the later question about Setting, so the other branch has only two answers.
      play.Yes().Choose({fodder}).Choose({monster}).Yes().Offering({trap}).Resolve();
    } else {
      play.No().Choose({monster}).Resolve();
    }
    EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(monster, opponent));
    EXPECT_EQ(fodder.IsLocation(LOCATION_GRAVE), pay);
    EXPECT_EQ(trap.IsLocation(LOCATION_SZONE) && trap.IsControler(me), pay);
  }
  // With no other card on the field it is not asked.
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card monster = board.Place(me, LOCATION_DECK, kHecahands);
  // The Trap could be Set if the cost were offered. That no yes or no is scripted here is the
  // point of the case.
  board.Place(me, LOCATION_DECK, kTrap);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  // Restores a search target, so the second copy is refused for its name and not for an empty
  // deck.
  board.Place(me, LOCATION_DECK, kHecahands);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));
}

TEST(Hecahands, TheSpellFromTheGraveyardMakesTheOpponentDrawAndDiscard) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  Card kept = board.Place(opponent, LOCATION_HAND, Plain{});
  // The discard is the opponent's choice, so By hands the following answers over to that player.
  board.Activate(spell).By(opponent).Choose({kept}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  // One card held, one drawn and one discarded leave one in the hand. The deck shrinks only by the
  // draw.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 4);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kSpell), 1));
}

TEST(Hecahands, TheThiefSummonsItselfWhenTheOpponentAddsACardOutsideTheDrawPhase) {
  Board board;
  Card thief = board.Place(me, LOCATION_HAND, kThief);
  Card mine = board.Place(me, LOCATION_DECK, Plain{});
  // Adding a card to my own hand must not prompt for the Thief.
  board.SendToHand(me, mine).NeverOffering(thief).Resolve();
  Card theirs = board.Place(opponent, LOCATION_DECK, Plain{});
  board
      .Do(opponent,
          [&](const Call& call) {
            Duel::SendtoHand(theirs, REASON_EFFECT);
            // Recovering life after the break means that the added card is not the last thing to
            // happen. The Thief must be offered all the same, so its trigger does not miss its
            // timing.
            Duel::BreakEffect();
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          })
      .Trigger(thief)
      .Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_MZONE));
  // A second Thief is in the hand when the opponent adds another card outside the Draw Phase, and
  // it stays silent because the first was used this turn.
  Card second = board.Place(me, LOCATION_HAND, kThief);
  Card more = board.Place(opponent, LOCATION_DECK, Plain{});
  board.SendToHand(opponent, more).NeverOffering(second).Resolve();

  Board draws({.turn_player = me});
  Card waiting = draws.Place(me, LOCATION_HAND, kThief);
  // Ending my turn leads into the opponent's Draw Phase, whose normal draw must not count as an
  // added card.
  draws.EndTurn().NeverOffering(waiting).Resolve();
  EXPECT_TRUE(waiting.IsLocation(LOCATION_HAND));
}

TEST(Hecahands, TheThiefSummonsARandomMonsterFromTheOpponentsHand) {
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  // With a single card in the hand the random pick has one possible result, so the test can name
  // it.
  Card monster = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Activate(thief, 1).Yes().Resolve();
  EXPECT_TRUE(board.WasShown(monster, me));
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && monster.IsControler(me));

  Board empty;
  EXPECT_FALSE(empty.CanActivate(empty.Place(me, LOCATION_MZONE, kThief), 1));

  // A monster that it cannot summon onto your field is only looked at.
  Board locked;
  Card watcher = locked.Place(me, LOCATION_MZONE, kThief);
  Card seen = locked.Place(opponent, LOCATION_HAND, Plain{});
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  locked.Activate(watcher, 1).Resolve();
  EXPECT_TRUE(locked.WasShown(seen, me) && seen.IsLocation(LOCATION_HAND));

  Board spell;
  Card other = spell.Place(me, LOCATION_MZONE, kThief);
  Card card = spell.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  spell.Activate(other, 1).Resolve();
  EXPECT_TRUE(spell.WasShown(card, me));
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  // The opponent's hand still holds a card, so the refusal means that the effect was used up even
  // though nothing was summoned.
  EXPECT_FALSE(spell.CanActivate(other, 1));
}

TEST(Hecahands, TheTrapNegatesASpellActivationAndSetsTheCard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_MZONE, kHecahands);
  // The card's effect would recover 500 life points, which makes a negation visible: the total
  // stays at 8000.
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).Respond(trap).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // The card belongs to the opponent but must lie face-down on my side of the field.
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsControler(me) && spell.IsFacedown());
  // A second copy is not activated that turn.
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  Card again = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(again).NeverOffering(second).Resolve();
  // Unanswered this time, the recovery goes through: 8000 + 500 = 8500.
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(Hecahands, TheTrapAnswersOnlyTheOpponentsCardsWhileAHecahandsStands) {
  // Row one fails because a monster's effect is activated, row two because no Hecahands monster
  // stands. Row three shows that a Trap is answered just as a Spell is.
  for (auto [heca, card, offered] : {std::tuple(true, TYPE_MONSTER, false),
                                     {false, TYPE_SPELL, false},
                                     {true, TYPE_TRAP, true}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    if (heca) board.Place(me, LOCATION_MZONE, kHecahands);
    Card quick = board.PlaceQuick(opponent, card, action::Recover(500));
    Play play = board.Activate(quick);
    if (offered) {
      // Setting the negated card is optional. When it is declined, the card goes to the Graveyard.
      play.Respond(trap).No().Resolve();
      EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
    } else {
      play.NeverOffering(trap).Resolve();
    }
  }
}

// The Spell's search and the Thief's possible summon from the opponent's hand name no player: the
// search is played by the opponent, the Thief by me, whose opponent is player 1.
TEST(Hecahands, TheSearchAndTheThiefsSummonAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    board.Place(opponent, LOCATION_DECK, kHecahands);
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board;
    Card thief = board.Place(me, LOCATION_MZONE, kThief);
    board.Place(opponent, LOCATION_HAND, Plain{});
    board.Activate(thief, 1)
        .Inspect([] {
          // Only a possible summon is declared, since the card that turns up may be one that
          // cannot be summoned, as with the Spell in the hand above.
          ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND);
        })
        .Yes()
        .Resolve();
  }
}

}  // namespace
