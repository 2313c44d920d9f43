#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kWhite = CARD_BLUEEYES_W_DRAGON;
// Belongs to the archetype and is a LIGHT Dragon of level 8 like the White Dragon, but is a
// different card. Tests use it to tell "a Blue-Eyes monster" from "the White Dragon": the
// three-dragon fusion below refuses it, while the chaos dragon's recipe takes it.
const Plain kMember = {.setcodes = {SET_BLUE_EYES},
                       .attribute = ATTRIBUTE_LIGHT,
                       .race = RACE_DRAGON,
                       .level = 8,
                       .attack = 2500};
// The counterpart of `kMember` without the setcode. An effect that accepts this one looks at the
// race or attribute, not at the archetype.
const Plain kDragon = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON};

// ---- Main Deck monsters

TEST(BlueEyes, TheTunerPlacesItsCardOncePerTurn) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, 17947697);
  // Stands on the field from the start, so the later refusal concerns another card with the same
  // passcode, not the one already used.
  Card copy = board.Place(me, LOCATION_MZONE, 17947697);
  Card placed = board.Place(me, LOCATION_DECK, 62089826);
  board.Activate(tuner).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(placed.IsLocation(LOCATION_SZONE) && placed.IsFaceup() && placed.IsControler(me));
  // The first 62089826 has left the Deck by now, so another is supplied before the copy is asked.
  board.Place(me, LOCATION_GRAVE, 62089826);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(BlueEyes, TheTunerReturnsOnlyForAWhiteDragonItsPlayerSummoned) {
  // Runs the same summon for both players. With `me` the trigger is scripted and the tuner must
  // reach the field; with `opponent` the prompt must not appear and the tuner stays in the
  // Graveyard.
  for (Player summoner : {me, opponent}) {
    Board board;
    Card tuner = board.Place(me, LOCATION_GRAVE, 17947697);
    Card white = board.Place(summoner, LOCATION_HAND, kWhite);
    Play play = board.SummonByEffect(white);
    if (summoner == me) {
      play.Trigger(tuner).Resolve();
    } else {
      play.NeverOffering(tuner).Resolve();
    }
    EXPECT_EQ(tuner.IsLocation(LOCATION_MZONE), summoner == me);
  }
}

// Banished and sent back to the Graveyard while its return waits, it is a new card there and stays.
TEST(BlueEyes, TheTunerBanishedAndReturnedWhileItWaitsStays) {
  Board board;
  Card tuner = board.Place(me, LOCATION_GRAVE, 17947697);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kWhite))
      .Trigger(tuner)
      .Meanwhile([&] {
        Duel::Remove(tuner, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(tuner, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
}

TEST(BlueEyes, TheTunerReturnsOnceATurn) {
  Board board;
  Card tuner = board.Place(me, LOCATION_GRAVE, 17947697);
  Card copy = board.Place(me, LOCATION_GRAVE, 17947697);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kWhite)).Trigger(tuner).Resolve();
  // A second White Dragon is summoned while the copy still lies in the Graveyard, so the condition
  // is met again and the turn's earlier use is what silences it.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kWhite)).NeverOffering(copy).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE) && copy.IsLocation(LOCATION_GRAVE));
}

TEST(BlueEyes, TheTunerAnswersATargetOrAnAttackOnceATurn) {
  // The opponent must be the turn player to declare the attack and, two turns later, to activate
  // the Spell from the hand.
  Board board({.turn_player = opponent});
  Card tuner = board.Place(me, LOCATION_MZONE, 17947697);
  Card white = board.Place(me, LOCATION_GRAVE, kWhite);
  Card light_tuner =
      board.Place(me, LOCATION_GRAVE,
                  {.type = TYPE_TUNER | TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT, .level = 1});
  // Same level and type as `light_tuner` but without LIGHT. It must be missing from the offered
  // list, which shows that the attribute is checked.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER | TYPE_EFFECT, .level = 1});  // EARTH
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  // First half: the answer to an attack. Both the White Dragon and the LIGHT Tuner are offered,
  // and the Tuner is taken so that the White Dragon is left for the second half. The answering
  // tuner has to survive this attack, because the Spell targets it later.
  board.Attack(attacker, tuner)
      .Respond(tuner)
      .Offering({white, light_tuner})
      .Choose({light_tuner})
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_TRUE(light_tuner.IsLocation(LOCATION_MZONE));
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // Turns a blank Spell into a targeting effect. `Theirs` is seen from the Spell's user, here the
  // opponent, so it covers my monsters.
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
  // Two turn ends are needed: the first passes to my turn, the second back to the opponent's,
  // where the once-per-turn answer is available again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // the opponent's turn again
  // Only the Spell's target is chosen, since two monsters could be targeted. No choice is scripted
  // for the summon: `light_tuner` is already on the field and the EARTH Tuner does not qualify, so
  // the White Dragon is the single candidate.
  board.Activate(spell).Choose({tuner}).Respond(tuner).Resolve();
  EXPECT_TRUE(white.IsLocation(LOCATION_MZONE));
}

// Its answer to a targeting reads nothing of itself: banished and returned, or taken, while the
// answer waits, it still summons the White Dragon from its player's Graveyard; then the
// targeting effect destroys it only while it is still the card targeted.
TEST(BlueEyes, TheTunersAnswerWhileItWaits) {
  // Each pair joins a mishap with whether the Spell still destroys the tuner. A tuner banished and
  // returned is a new card and escapes (`false`); one that merely changed hands is still the card
  // targeted (`true`).
  for (auto [meanwhile, destroyed] : {std::pair{kBanishedAndReturned, false}, {kTaken, true}}) {
    SCOPED_TRACE(meanwhile.what);
    Board board({.turn_player = opponent});
    Card tuner = board.Place(me, LOCATION_MZONE, 17947697);
    Card white = board.Place(me, LOCATION_GRAVE, kWhite);
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
        .Register();
    board.Activate(spell)
        .Choose({tuner})
        .Respond(tuner)
        .Meanwhile([&] { meanwhile.befalls(tuner); })
        .Resolve();
    // The controller matters in the taken case: the summon belongs to the player who activated the
    // answer, not to whoever holds the tuner when it resolves.
    EXPECT_TRUE(white.IsLocation(LOCATION_MZONE) && white.IsControler(me));
    EXPECT_EQ(tuner.IsLocation(LOCATION_GRAVE), destroyed);
  }
}

TEST(BlueEyes, TheRitualDragonChangesPositionsOnlyAfterAWhiteDragonWasItsMaterial) {
  for (bool white_material : {true, false}) {
    Board board;
    Card ritual = board.Place(me, LOCATION_HAND, 20654247);
    // This spare hand card is not used as material. In the second case it is a LIGHT Dragon, so
    // merely holding one must not enable the trigger.
    board.Place(me, LOCATION_HAND, white_material ? Plain{} : kDragon);
    // The substitute is given level 8 so that it also satisfies a Ritual Summon that needs an
    // equal level. Both cases therefore reach the field the same way and differ in what was
    // tributed.
    Card material = white_material ? board.Place(me, LOCATION_MZONE, kWhite)
                                   : board.Place(me, LOCATION_MZONE, {.level = 8});
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
    Ritual::AddProcEqual(spell);
    // The first choice names the Ritual Monster, the second its materials; the order follows the
    // prompts.
    board.Activate(spell).Choose({ritual}).Choose({material}).Resolve();
    // An `ASSERT`, because the attacks below mean nothing if the Ritual Summon did not happen; it
    // leaves the test at once.
    ASSERT_TRUE(ritual.IsRitualSummoned());
    Card up = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // With 5000 DEF this monster would stop the attack outright, so its destruction below proves
    // that the trigger took effect before damage was worked out.
    Card hidden = board.Place(opponent, LOCATION_MZONE, {.defense = 5000},
                              {.position = POS_FACEDOWN_DEFENSE});
    if (!white_material) {
      // The control case: without the White Dragon as material the attack raises no prompt, and
      // the bystander keeps its face-up Attack Position.
      board.Attack(ritual, hidden).NeverOffering(ritual).Resolve();
      EXPECT_EQ(up.GetPosition(), POS_FACEUP_ATTACK);
      continue;
    }
    board.Attack(ritual, hidden).Trigger(ritual).Resolve();
    EXPECT_EQ(up.GetPosition(), POS_FACEUP_DEFENSE);
    EXPECT_EQ(up.GetAttack(), 0);
    EXPECT_EQ(up.GetDefense(), 0);
    EXPECT_FALSE(hidden.IsOnField());  // face-up Attack with 0 DEF, and destroyed
    // The full 4000 gets through, the same amount as in the direct attack on an empty field
    // further down, so neither the 5000 DEF nor any ATK of the target was subtracted: 8000 becomes
    // 4000.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 4000);
  }
}

// Turned face-down before its attack trigger resolves, it still turns the opponent's monsters, but
// has no piercing once flipped.
TEST(BlueEyes, TheRitualDragonTurnedFaceDownFirstGetsNoPiercing) {
  Board board;
  Card ritual = board.Place(me, LOCATION_HAND, 20654247);
  Card material = board.Place(me, LOCATION_MZONE, kWhite);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
  Ritual::AddProcEqual(spell);
  board.Activate(spell).Choose({ritual}).Choose({material}).Resolve();
  Card up = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(ritual, up)
      .Trigger(ritual)
      .Meanwhile([&] { Duel::ChangePosition(ritual, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(up.GetPosition(), POS_FACEUP_DEFENSE);
  // Flipped up before the check, so that being face-down cannot be the reason why piercing is
  // missing.
  board.ChangePosition(me, ritual, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(ritual.IsHasEffect(EFFECT_PIERCE));
}

TEST(BlueEyes, TheRitualDragonHasNothingToTurnOnAnEmptyField) {
  Board board;
  Card ritual = board.Place(me, LOCATION_HAND, 20654247);
  Card material = board.Place(me, LOCATION_MZONE, kWhite);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
  Ritual::AddProcEqual(spell);
  board.Activate(spell).Choose({ritual}).Choose({material}).Resolve();
  // A second monster on my own side. It must not count as something to turn, so the trigger stays
  // silent and the attack goes through directly.
  board.Place(me, LOCATION_MZONE, {});
  board.Attack(ritual).NeverOffering(ritual).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 4000);
}

TEST(BlueEyes, TheRitualDragonWithstandsOnlyTheOpponentsEffects) {
  Board board;
  Card ritual = board.Place(me, LOCATION_MZONE, 20654247);
  // The opponent's attempt comes first because the dragon has to outlive it; my own effect then
  // destroys the same card, which shows that the protection depends on whose effect it is.
  board.Destroy(opponent, ritual).Resolve();
  EXPECT_TRUE(ritual.IsOnField());
  board.Destroy(me, ritual).Resolve();
  EXPECT_FALSE(ritual.IsOnField());
}

TEST(BlueEyes, TheAvengerCountsDragonNamesWhenItResolves) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_HAND, 22804410);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_GRAVE, kWhite);
  board.Place(me, LOCATION_GRAVE, kWhite);
  Card other = board.Place(me, LOCATION_GRAVE, kDragon);
  board.Place(me, LOCATION_GRAVE, {});  // no Dragon
  // The member's destruction calls the avenger from the hand. One Dragon is banished while that
  // waits, and the avenger's arrival then sets off its second, forced trigger, whose target is
  // chosen here. At activation the Graveyard holds three Dragon names (White Dragon, `other`, the
  // member); at resolution two are left, so the damage is 1200, not 1800. Copies of the White
  // Dragon count once.
  board.Destroy(opponent, member)
      .Trigger(avenger)
      .Meanwhile([&] { Duel::Remove(other, POS_FACEUP, REASON_EFFECT); })
      .Forced(avenger)
      .Choose({board.Place(me, LOCATION_GRAVE, kWhite)})
      .Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
  // The member in the Graveyard is a third name; the removed Dragon no longer counts.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2 * 600);
  EXPECT_EQ(avenger.GetAttack(), 2500);
}

TEST(BlueEyes, TheAvengerAnswersBattleAndTheOpponentsEffectsOnly) {
  struct Case {
    Player destroyer;
    bool member;
    bool offered;
  };
  // The first row meets both conditions. The second changes only the destroyer, the third only the
  // archetype, so each refusal has a single cause.
  for (auto [destroyer, member, offered] :
       {Case{opponent, true, true}, {me, true, false}, {opponent, false, false}}) {
    Board board;
    Card avenger = board.Place(me, LOCATION_HAND, 22804410);
    board.Place(me, LOCATION_GRAVE, kDragon);
    Card victim = board.Place(me, LOCATION_MZONE, member ? kMember : kDragon);
    Play play = board.Destroy(destroyer, victim);
    if (offered) {
      // The offered case is declined, so the avenger stays in the hand in all three rows and one
      // assertion after the branches serves them all.
      play.Decline(avenger).Resolve();
    } else {
      play.NeverOffering(avenger).Resolve();
    }
    EXPECT_TRUE(avenger.IsLocation(LOCATION_HAND));
  }
  // The battle half needs a new board on the opponent's turn. The attacker's 3000 beats the
  // member's 2500, so the member is destroyed by battle without any card effect.
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_HAND, 22804410);
  Card dragon = board.Place(me, LOCATION_GRAVE, kDragon);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), member)
      .Trigger(avenger)
      .Forced(avenger)
      .Choose({dragon})
      .Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
}

// The Blue-Eyes monster is judged as it was destroyed: banished from the Graveyard by an earlier
// link's cost before the avenger's link is made, it still calls the avenger.
TEST(BlueEyes, TheAvengerAnswersAMemberThatMovedOnFromTheGraveyard) {
  Board board;
  Card avenger = board.Place(me, LOCATION_HAND, 22804410);
  Card dragon = board.Place(me, LOCATION_GRAVE, kDragon);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  // Gives the member a forced trigger on its own destruction that banishes it. Forced triggers are
  // put on the chain before optional ones, so the member has already left the Graveyard when the
  // avenger is offered.
  board.BanishesItselfOn(member, EVENT_DESTROYED, /*forced=*/true);
  board.Destroy(opponent, member)
      .Forced(member)
      .Trigger(avenger)
      .Forced(avenger)
      .Choose({dragon})
      .Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
  // One Dragon name is left in the Graveyard. The banished member adds nothing, so the damage is
  // 600 and not 1200.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 600);
}

TEST(BlueEyes, TheAvengerCopiesNoAttackOnceFacedown) {
  Board board;
  Card avenger = board.Place(me, LOCATION_HAND, 22804410);
  // Its ATK differs from the 2500 expected at the end, so a copied value would show up as 3000.
  Card dragon = board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON, .attack = 3000});
  board.SummonByEffect(avenger)
      .Forced(avenger)
      .Choose({dragon})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_ATKCHANGE, avenger, PLAYER_0); })
      .Meanwhile([&] { Duel::ChangePosition(avenger, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, avenger, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(avenger.GetAttack(), 2500);
}

TEST(BlueEyes, TheAvengerDestroyedByAnEffectTakesTheOpponentsMonsters) {
  Board board;
  Card avenger = board.Place(me, LOCATION_MZONE, 22804410);
  Card mine = board.Place(me, LOCATION_MZONE);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  // Destroyed by its own player's effect: unlike the summon from the hand, this trigger does not
  // ask who the destroyer was. It is forced, and it spares `mine`.
  board.Destroy(me, avenger).Forced(avenger).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  for (Card c : theirs) EXPECT_FALSE(c.IsOnField());
}

TEST(BlueEyes, TheGuardianNegatesAnyEffectThatTargetsIt) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, 30397786);
  // The one card in my hand, and so what the guardian's negation uses up; it is found in the
  // Graveyard afterwards.
  Card discard = board.Place(me, LOCATION_HAND);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
  // No target has to be chosen, because the guardian is the only monster on my side.
  board.Activate(spell).Respond(guardian).Resolve();
  EXPECT_TRUE(guardian.IsOnField());
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(BlueEyes, TheGuardianComesOutOfTheHandOnceATurnAndClearsTheField) {
  Board board;
  Card guardian = board.Place(me, LOCATION_DECK, 30397786);
  Card copy = board.Place(me, LOCATION_HAND, 30397786);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The second argument tells the guardian's triggers apart. Number 1 answers the move to the hand
  // and summons it; number 2 answers that summon and destroys the opponent's monsters.
  board.SendToHand(me, guardian).Trigger(guardian, 1).Trigger(guardian, 2).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(theirs.IsOnField());
  // Its monster destroyed by battle: the copy is not offered again this turn.
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // 500 ATK runs into 3000, so my monster falls. That would call the copy in the hand, had the
  // guardian not used this summon already this turn.
  board.Attack(mine, wall).NeverOffering(copy).Resolve();
  EXPECT_FALSE(mine.IsOnField());
  // Passes to the opponent's turn, which renews the limit for the copy and lets `wall` attack.
  board.EndTurn().Resolve();
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 500});
  // Summoned in the Damage Step, it cannot clear the field there: that trigger lacks the leave.
  board.Attack(wall, weak).By(me).Trigger(copy).NoLongerOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wall.IsOnField());
}

TEST(BlueEyes, TheGuardianClearsAfterASummonThatWasNotTheLastThingDone) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, 30397786);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(me, LOCATION_HAND);
  // The summon is followed by another action within the same effect, so it is no longer the latest
  // event when triggers are collected. The guardian must still be offered its clearing.
  board.SummonAmidEffect(guardian, after).Trigger(guardian).Resolve();
  EXPECT_FALSE(theirs.IsOnField());
}

TEST(BlueEyes, TheGuardiansClearingIsOncePerTurn) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, 30397786);
  Card copy = board.Place(me, LOCATION_HAND, 30397786);
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(guardian).Trigger(guardian).Resolve();
  // The first clearing emptied the opponent's field. A new monster gives the copy something to
  // destroy, so its silence comes from the limit and not from a lack of targets.
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
}

TEST(BlueEyes, OnlyMembersAttackDirectlyAfterTheGuardiansSummon) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, 30397786);
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 500});
  // Gives the guardian's trigger something to destroy. Once it is gone the field is open, and any
  // attack would be a direct one.
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(guardian).Trigger(guardian).Resolve();
  // `other` is not a member, so with no monster left to attack it cannot attack at all. The
  // guardian may, and its 3000 brings the opponent to 5000.
  EXPECT_FALSE(board.CanAttack(other));
  board.Attack(guardian).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000);
}

TEST(BlueEyes, TheShieldReturnsWhileAWhiteDragonIsOnTheFieldOrInTheGraveyard) {
  // The Graveyard and the field must enable the return. The hand is the control: a White Dragon
  // there does not count.
  for (Location where : {LOCATION_GRAVE, LOCATION_MZONE, LOCATION_HAND}) {
    Board board;
    Card shield = board.Place(me, LOCATION_HAND, 30576089);
    board.Place(me, where, kWhite);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Destroy(me, theirs);
    if (where == LOCATION_HAND) {
      play.NeverOffering(shield).Resolve();
    } else {
      play.Trigger(shield).Resolve();
    }
    EXPECT_EQ(shield.IsLocation(LOCATION_MZONE), where != LOCATION_HAND);
  }
}

TEST(BlueEyes, TheShieldAnswersADestructionThatWasNotTheLastThingDone) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, 30576089);
  board.Place(me, LOCATION_GRAVE, kWhite);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(me, theirs, after).Trigger(shield).Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_MZONE));
}

TEST(BlueEyes, TheShieldReturnsOnceATurn) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, 30576089);
  Card copy = board.Place(me, LOCATION_HAND, 30576089);
  board.Place(me, LOCATION_GRAVE, kWhite);
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).Trigger(shield).Resolve();
  // Both copies were in the hand for the first destruction, and the White Dragon is still in the
  // Graveyard, so nothing but the used effect separates this one from it.
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));
}

TEST(BlueEyes, TheShieldInTheGraveyardDoesNotAnswerItsOwnDestruction) {
  Board board;
  Card shield = board.Place(me, LOCATION_MZONE, 30576089);
  board.Place(me, LOCATION_GRAVE, kWhite);
  // The shield is already in the Graveyard, with a White Dragon beside it, when its own
  // destruction is reported, and it still must not answer. The next destruction shows that it can
  // return from there and that its use was not spent.
  board.Destroy(me, shield).NeverOffering(shield).Resolve();
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(me, other).Trigger(shield).Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_MZONE));
}

TEST(BlueEyes, TheShieldGuardsTheOtherCardsAndBouncesWhenItBattles) {
  Board board;
  Card shield = board.Place(me, LOCATION_MZONE, 30576089);
  board.Place(me, LOCATION_GRAVE, kWhite);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // Both cards are hit by one effect, so the protection has to cover `hidden`, even face-down,
  // while the shield that grants it is destroyed in the same step.
  board.Destroy(opponent, Group({shield, hidden})).Resolve();
  EXPECT_TRUE(hidden.IsOnField());
  EXPECT_FALSE(shield.IsOnField());
  // The shield now lies in the Graveyard and is offered its return when `hidden` goes; declining
  // keeps it there.
  board.Destroy(me, hidden).Decline(shield).Resolve();
  EXPECT_FALSE(hidden.IsOnField());

  // The battle half gets its own board, so that nothing used or destroyed above can affect it.
  Board second;
  Card attacker = second.Place(me, LOCATION_MZONE, 30576089);
  second.Place(me, LOCATION_GRAVE, kWhite);
  Card defender = second.Place(opponent, LOCATION_MZONE);
  Card spell = second.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  second.Attack(attacker, defender).Trigger(attacker).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(defender.IsOnField());
}

// ---- Fusion Monsters

const Plain kChaosRitual = {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_CHAOS}, .level = 8};

// Puts a blank Spell into my hand whose effect is a plain Fusion Summon. Whether it can be
// activated then tells whether some recipe can be met with the cards placed so far, so materials
// go down before the check.
Card FusionSpell(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  return spell;
}

TEST(BlueEyes, TheUltimateDragonTakesThreeWhiteDragons) {
  Board board;
  Card ultimate = board.Place(me, LOCATION_EXTRA, 23995346);
  Group whites = board.Fill(me, LOCATION_HAND, 2, {.code = kWhite});
  board.Place(me, LOCATION_HAND, kMember);
  Card spell = FusionSpell(board);
  // Two White Dragons and a member are present, and that is not enough: the third material must be
  // the named card and not just one of the archetype.
  EXPECT_FALSE(board.CanActivate(spell));
  Card third = board.Place(me, LOCATION_MZONE, kWhite);
  // The three copies are interchangeable, so only their number is scripted.
  board.Activate(spell).ChooseAny(3).Resolve();
  EXPECT_TRUE(ultimate.IsFusionSummoned());
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(ultimate.ListsArchetypeAsMaterial(SET_BLUE_EYES));
}

TEST(BlueEyes, TheTwinDragonSummonsItselfFromTwoWhiteDragonsOnTheField) {
  Board board;
  Card twin = board.Place(me, LOCATION_EXTRA, 2129638);
  Card first = board.Place(me, LOCATION_MZONE, kWhite);
  // One White Dragon is not enough. The second, placed face-down, completes the pair, so a
  // face-down material is accepted too.
  EXPECT_FALSE(board.CanSpecialSummon(twin));
  Card second = board.Place(me, LOCATION_MZONE, kWhite, {.position = POS_FACEDOWN_DEFENSE});
  board.SpecialSummon(twin).Choose({first, second}).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  // They leave as material and are not tributed, unlike the tyrant's White Dragon below, which is
  // released.
  EXPECT_TRUE(first.IsReason(REASON_MATERIAL));

  Card other = board.Place(me, LOCATION_EXTRA, 2129638);
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA)) << "only a Fusion Summon";
  // The same card that the plain summon left in the Extra Deck arrives once the effect declares a
  // Fusion Summon, so the summon type alone decides.
  board.SummonByEffect(other, {.type = SUMMON_TYPE_FUSION}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(BlueEyes, TheTwinDragonBanishesWhatItAttackedAndSurvived) {
  Board board;
  Card twin = board.Place(me, LOCATION_MZONE, 2129638);
  // 4000 DEF outlasts the twin's 3000 ATK, so after the battle the wall is still there to be
  // banished.
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 4000}, {.position = POS_FACEUP_DEFENSE});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3500});
  // 3500 against 3000 would normally destroy the twin. The trigger is declined so that `strong`
  // remains to attack on the next turn.
  board.Attack(twin, strong).Decline(twin).Resolve();
  EXPECT_TRUE(twin.IsOnField()) << "not destroyed by battle";
  board.Attack(twin, wall).Trigger(twin).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanAttack(twin)) << "two attacks";

  board.EndTurn().Resolve();
  // Now the twin is the one attacked. It battled but attacked nothing, so no prompt may come,
  // although its use is fresh this turn.
  board.Attack(strong, twin).NeverOffering(twin).Resolve();
  EXPECT_TRUE(strong.IsOnField());
  board.EndTurn().Resolve();
  board.Destroy(me, Group({wall, strong})).Resolve();
  board.Attack(twin).NeverOffering(twin).Resolve();  // directly
  // The earlier battles went against my weaker twin and cost the opponent nothing, so this single
  // direct hit accounts for the whole loss.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000);
}

// Either of the battle's monsters back on the field as a new card after damage calculation (by its
// own trigger's cost) is no longer of the battle: the twin, a new card, attacked nothing, and the
// new wall is not the monster it attacked. While the trigger waits, a wall that came back is
// spared.
TEST(BlueEyes, TheTwinDragonBanishesNothingThatLeftTheBattle) {
  enum { kTwinCameBack, kWallCameBack, kWallCameBackWhileItWaits };
  for (int way : {kTwinCameBack, kWallCameBack, kWallCameBackWhileItWaits}) {
    SCOPED_TRACE(way);
    Board board;
    Card twin = board.Place(me, LOCATION_MZONE, 2129638);
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 4000}, {.position = POS_FACEUP_DEFENSE});
    if (way != kWallCameBackWhileItWaits) {
      // A forced trigger of another monster of the moved one's player, whose cost moves it.
      Card moved = way == kTwinCameBack ? twin : wall;
      // The extra monster's trigger is forced, so its cost is paid before the twin's optional
      // trigger is offered. By then the moved card is already a new one.
      ForcedTrigger(board.Place(moved.GetControler(), LOCATION_MZONE), LOCATION_MZONE,
                    EVENT_BATTLED)
          .SetCost([moved](const Call& call) {
            // The cost function is also called as a probe, just to learn whether it can be paid.
            // Moving the card then would change the field during a mere question, so a probe only
            // reports `true`.
            if (!call.IsProbe()) BanishAndReturn(moved);
            return true;
          })
          .SetOperation({})
          .Register();
      board.Attack(twin, wall).NeverOffering(twin).Resolve();
    } else {
      // Here the twin's trigger is accepted while the battle is still intact, and the wall changes
      // into a new card before it resolves.
      board.Attack(twin, wall).Trigger(twin).Meanwhile([&] { BanishAndReturn(wall); }).Resolve();
    }
    EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
  }
}

TEST(BlueEyes, TheTyrantComesFromAWhiteDragonEquippedWithAFusionCard) {
  // The two cases differ only in the Fusion type of the equipped card. Without it the tyrant
  // cannot be summoned, and the rest of the loop is skipped.
  for (CardType equipped : {TYPE_FUSION | TYPE_EFFECT, TYPE_EFFECT}) {
    Board board;
    Card tyrant = board.Place(me, LOCATION_EXTRA, 11443677);
    Card white = board.Place(me, LOCATION_MZONE, kWhite);
    board.Equip(board.Place(me, LOCATION_SZONE, {.type = equipped}), white);
    EXPECT_EQ(board.CanSpecialSummon(tyrant), equipped != TYPE_EFFECT);
    if (equipped == TYPE_EFFECT) continue;
    board.SpecialSummon(tyrant).Choose({white}).Resolve();
    EXPECT_TRUE(tyrant.IsLocation(LOCATION_MZONE));
    // Although it comes from the Extra Deck, this route does not count as a Fusion Summon; the
    // next test covers the one that does.
    EXPECT_FALSE(tyrant.IsFusionSummoned());
    EXPECT_TRUE(white.IsReason(REASON_RELEASE));
  }
}

TEST(BlueEyes, TheTyrantIsFusedFromAWhiteDragonAndADragon) {
  for (Race race : {RACE_DRAGON, RACE_SPELLCASTER}) {
    Board board;
    Card tyrant = board.Place(me, LOCATION_EXTRA, 11443677);
    board.Place(me, LOCATION_HAND, kWhite);
    board.Place(me, LOCATION_HAND, {.race = race});
    Card spell = FusionSpell(board);
    EXPECT_EQ(board.CanActivate(spell), race == RACE_DRAGON);
    if (race != RACE_DRAGON) continue;
    board.Activate(spell).ChooseAny(2).Resolve();
    EXPECT_TRUE(tyrant.IsFusionSummoned());
  }
}

TEST(BlueEyes, TheTyrantAttacksEveryMonsterAndSetsATrapOnceATurn) {
  Board board;
  Card tyrant = board.Place(me, LOCATION_MZONE, 11443677);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Card other = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  // Just the two Traps are offered; the Spell in the same Graveyard is not. One Trap is left
  // behind on purpose for the next attack.
  board.Attack(tyrant, first).Trigger(tyrant).Offering({trap, other}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  // `other` is still in the Graveyard, so the missing prompt comes from the limit. That this
  // attack is allowed at all shows that the tyrant may attack again.
  board.Attack(tyrant, second).NeverOffering(tyrant).Resolve();
  EXPECT_FALSE(first.IsOnField() || second.IsOnField());
}

TEST(BlueEyes, TheTyrantIgnoresTraps) {
  Board board;
  Card tyrant = board.Place(me, LOCATION_MZONE, 11443677);
  // The destruction runs as a Trap's effect and fails. The same attempt through `Destroy`, with no
  // Trap type given, succeeds, so the immunity follows the type of the source.
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(tyrant, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(tyrant.IsOnField());
  board.Destroy(opponent, tyrant).Resolve();
  EXPECT_FALSE(tyrant.IsOnField());
}

TEST(BlueEyes, TheChaosDragonHasTwoRecipes) {
  struct Case {
    bool ultimate;
    int members;
    bool ritual;
    bool offered;
  };
  // Row one uses the fused dragon with a Chaos Ritual Monster, row two three members with one. Row
  // three fails because its Ritual Monster lacks the Chaos setcode, row four because two members
  // are one short.
  for (auto [ultimate, members, ritual, offered] : {Case{true, 0, true, true},
                                                    {false, 3, true, true},
                                                    {false, 3, false, false},
                                                    {false, 2, true, false}}) {
    Board board;
    board.Place(me, LOCATION_EXTRA, 12381100);
    if (ultimate) board.Place(me, LOCATION_MZONE, 23995346);
    board.Fill(me, LOCATION_HAND, members, kMember);
    board.Place(me, LOCATION_HAND,
                ritual ? kChaosRitual : Plain{.type = TYPE_RITUAL | TYPE_EFFECT});
    EXPECT_EQ(board.CanActivate(FusionSpell(board)), offered);
  }
}

TEST(BlueEyes, TheChaosDragonNegatesEachKindOnceATurn) {
  Board board({.turn_player = opponent});
  Card dragon = board.Place(me, LOCATION_MZONE, 12381100);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::Recover(100)).Register();
  Card second = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(second).Does(action::Recover(100)).Register();
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  // The Recover of 100 makes a negation visible in the opponent's Life Points: they stay at 8000
  // here, while the second Spell of the turn gets through and raises them to 8100.
  board.Activate(spell).Respond(dragon).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.Activate(second).NeverOffering(dragon).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // The Spell negation is spent, yet the Trap is still stopped: the two kinds have separate
  // limits. 8100 therefore stays 8100.
  board.Activate(trap).Respond(dragon).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  // A new turn renews both negations, so the dragon's silence towards `mine` can only come from
  // whose Trap it is.
  board.EndTurn().Resolve();
  board.Activate(mine).NeverOffering(dragon).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

TEST(BlueEyes, TheChaosDragonRemovedByTheOpponentCallsAMemberOrAChaosRitualMonster) {
  for (Player remover : {opponent, me}) {
    Board board;
    Card dragon = board.Place(me, LOCATION_MZONE, 12381100);
    Card member = board.Place(me, LOCATION_GRAVE, kMember);
    Card ritual = board.Place(me, LOCATION_GRAVE, kChaosRitual);
    Card fusion = board.Place(me, LOCATION_EXTRA, 23995346);
    // Carries the Chaos setcode without being a Ritual Monster, so it must be absent from the
    // offered list.
    board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_CHAOS}});
    Play play = board.Destroy(remover, dragon);
    if (remover == me) {
      play.NeverOffering(dragon).Resolve();
      continue;
    }
    // Three sources qualify: a member in the Graveyard, a Chaos Ritual Monster there, and a Fusion
    // Monster still in the Extra Deck.
    play.Trigger(dragon).Offering({member, ritual, fusion}).Choose({ritual}).Resolve();
    EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
  }
}

TEST(BlueEyes, TheShieldBouncesOncePerTurn) {
  Board board({.turn_player = opponent});
  Card shield = board.Place(me, LOCATION_MZONE, 30576089);
  board.Place(me, LOCATION_GRAVE, kWhite);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card other = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Attack(first, shield).Trigger(shield).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // `other` is still on the field as a possible target, so the lack of a prompt shows the limit
  // and not an empty choice.
  board.Attack(second, shield).NeverOffering(shield).Resolve();
  EXPECT_TRUE(other.IsOnField());
}

// ---- Spells and Traps

TEST(BlueEyes, TheCallSummonsOnlyTheWhiteDragonUnlessOneIsFaceup) {
  for (bool faceup : {false, true}) {
    Board board;
    Card call = board.Place(me, LOCATION_HAND, 17725109);
    Card white = board.Place(me, LOCATION_GRAVE, kWhite);
    Card member = board.Place(me, LOCATION_DECK, kMember);
    // Banished face-down, this member must not appear among the choices below.
    board.Place(me, LOCATION_REMOVED, kMember, {.position = POS_FACEDOWN});
    if (faceup) board.Place(me, LOCATION_MZONE, kWhite);
    Play play = board.Activate(call);
    if (faceup) {
      play.Offering({white, member}).Choose({member}).Resolve();
      EXPECT_EQ(member.GetPosition(), POS_FACEUP_DEFENSE);
    } else {
      // Without a face-up White Dragon the member in the Deck is ignored. One candidate is left,
      // so no choice is scripted.
      play.Resolve();
      EXPECT_EQ(white.GetPosition(), POS_FACEUP_DEFENSE);
    }
  }
}

TEST(BlueEyes, TheCallLocksTheExtraDeckToDragonsEvenWithoutASummon) {
  Board board;
  Card call = board.Place(me, LOCATION_HAND, 17725109);
  Card white = board.Place(me, LOCATION_DECK, kWhite);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card dragon =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON});
  // The only White Dragon leaves the Deck for the hand while the card waits, so nothing can be
  // summoned. The restriction checked next must apply all the same.
  board.Activate(call).Meanwhile([&] { Duel::SendtoHand(white, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, dragon));
  EXPECT_TRUE(fusion.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 17725109)));
  Card fusion_call = board.Place(me, LOCATION_GRAVE, 17725109);
  board.Place(me, LOCATION_HAND, kMember);
  board.Place(me, LOCATION_HAND, kDragon);
  // Gives the Dragon Fusion Monster, which the lock still permits, a recipe of two Dragons. The
  // member and the Dragon in the hand can fill it, so what is tested is the limit shared by the
  // card's two effects.
  Fusion::AddProcMix(dragon, {[](Card c, const AsMaterial&) { return c.IsRace(RACE_DRAGON); },
                              [](Card c, const AsMaterial&) { return c.IsRace(RACE_DRAGON); }});
  EXPECT_FALSE(board.CanActivate(fusion_call)) << "one of these effects a turn";
}

TEST(BlueEyes, TheCallFusesFromTheGraveyardOnlyWithAMember) {
  Board board;
  Card call = board.Place(me, LOCATION_GRAVE, 17725109);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT, .level = 8});
  Fusion::AddProcMix(fusion, {[](Card c, const AsMaterial&) { return c.IsRace(RACE_DRAGON); },
                              [](Card c, const AsMaterial&) { return c.IsRace(RACE_DRAGON); }});
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  board.Place(me, LOCATION_HAND, kDragon);
  // Two Dragons already satisfy the recipe, yet the effect is refused until a member is among the
  // possible materials.
  EXPECT_FALSE(board.CanActivate(call));
  Card member = board.Place(me, LOCATION_HAND, kMember);
  board.Activate(call).Choose({fusion}).Choose({dragon, member}).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
  // The card itself ends up banished, having been used from the Graveyard.
  EXPECT_TRUE(call.IsLocation(LOCATION_REMOVED));
}

TEST(BlueEyes, TheBarrierLeavesATargetTurnedFacedownFree) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, 2783661);
  board.Place(me, LOCATION_HAND, kMember);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap)
      .Choose({attacker})
      .Meanwhile([&] { Duel::ChangePosition(attacker, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Face-down in Defense Position the monster could not attack anyway, so it is put back into
  // Attack Position before the restriction is looked for.
  board.ChangePosition(opponent, attacker, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(board.CanAttack(attacker));
}

TEST(BlueEyes, TheBarrierSendsAMemberAndStopsAnAttackerOnceATurn) {
  for (Location where : {LOCATION_DECK, LOCATION_HAND}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, 2783661);
    // A Spell of the archetype, not a monster, so the setcode alone makes it eligible, whether it
    // is in the Deck or in the hand.
    Card spell = board.Place(me, where, {.type = TYPE_SPELL, .setcodes = {SET_BLUE_EYES}});
    board.Place(me, LOCATION_HAND, {});  // no member
    board.Place(me, LOCATION_DECK, {});
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    Card copy = board.Place(me, LOCATION_SZONE, 2783661);
    board.Activate(trap).Choose({attacker}).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE(board.CanAttack(attacker));
    // The first member has been sent away. A new one leaves the copy something to send, so the
    // refusal below stems from the use already made this turn.
    board.Place(me, LOCATION_HAND, kMember);
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

}  // namespace

// What is summoned at resolution is declared for no player, whoever uses the card: here its user
// is the opponent.
TEST(BlueEyes, WhatIsSummonedAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the call");
    Board board({.turn_player = opponent});
    Card call = board.Place(opponent, LOCATION_HAND, 17725109);
    board.Place(opponent, LOCATION_GRAVE, kWhite);
    board.Activate(call)
        .Inspect([] {
          // The locations named are those the card can summon from. The player entry must be
          // `PLAYER_0` even though the opponent is the one summoning.
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Chaos dragon's replacement");
    Board board;
    Card dragon = board.Place(opponent, LOCATION_MZONE, 12381100);
    Card ritual = board.Place(opponent, LOCATION_GRAVE, kChaosRitual);
    // The dragon belongs to the opponent here, so a destruction by me is the one that sets off its
    // trigger.
    board.Destroy(me, dragon)
        .Trigger(dragon)
        .Inspect([] {
          // The same check on a trigger effect, with the Extra Deck and the Graveyard as the
          // declared sources, matching where the earlier test finds its candidates.
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_EXTRA | LOCATION_GRAVE);
        })
        .Choose({ritual})
        .Resolve();
  }
}
