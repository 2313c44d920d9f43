/*
 * Plays small duels against a group of cards built around monsters with 0 ATK and compares the
 * field, life points and control afterwards with what is expected. A test places cards on a Board,
 * starts a Play by an activation, attack or summon, scripts the choices, and resolves it before
 * checking. Aim supplies a harmless targeting effect, so that whatever befalls its target comes
 * from the target's own rules. Refusals are mostly tested with the other requirements still met,
 * and separate Boards inside one test keep the turn limits of one case away from the next.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLoner = 16008155, kTyrant = 16886617, kReviver = 16909657, kField = 17000165,
                   kShield = 19451302, kTokens = 21179143;

// DEF is 0 as well as ATK, so the monster falls in battle to an attacker with any ATK in either
// position.
const Plain kZero = {.attack = 0, .defense = 0};
// Carries both the family code and the Type, since some cards ask for the family and a plain
// Reptile must not pass for it.
const Plain kReptilianne = {.setcodes = {SET_REPTILIANNE}, .race = RACE_REPTILE};

// Targets 1 monster on the field and leaves it as it is.
Action Aim() {
  // The flag is what makes the chosen monster count as targeted. The operation is empty, so the
  // link resolves without touching the target.
  return {.property = EFFECT_FLAG_CARD_TARGET,
          .target =
              [](const Call& call) {
                return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                              Both(LOCATION_MZONE));
              },
          .operation = [](const Call&) {}};
}

TEST(Reptilianne, TheLonerCannotShareTheFieldWithAnotherFaceupMonster) {
  // The first row names std::pair so that the list has a type and the later rows can be bare
  // braces. Only the position of the other monster changes between the two.
  for (auto [position, survives] :
       {std::pair(POS_FACEUP_ATTACK, false), {POS_FACEDOWN_DEFENSE, true}}) {
    Board board;
    Card loner = board.Place(me, LOCATION_MZONE, kLoner);
    board.Place(opponent, LOCATION_MZONE, {}, {.position = position});
    // Nothing is activated here: the loner's own continuous rule removes it once the board is
    // brought up to date.
    board.Settle().Resolve();
    EXPECT_EQ(loner.IsOnField(), survives);
  }
}

// Targeted by a Spell or Trap it dies as that resolves; targeted by a monster effect it stays.
TEST(Reptilianne, TheLonerDiesAfterASpellOrTrapThatTargetsIt) {
  {
    Board board;
    Card loner = board.Place(me, LOCATION_MZONE, kLoner);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, Aim());
    board.Activate(trap).Choose({loner}).Resolve();
    EXPECT_TRUE(loner.IsLocation(LOCATION_GRAVE));
    // Confirms that an effect sent it there.
    EXPECT_TRUE(loner.IsReason(REASON_EFFECT));
  }
  {
    Board board;
    Card loner = board.Place(me, LOCATION_MZONE, kLoner);
    Card monster = board.Place(opponent, LOCATION_HAND);
    // The same aim made by a monster's effect: the target and the empty operation are equal, so
    // the kind of the activating card alone makes the difference.
    Quick(monster, LOCATION_HAND).Does(Aim()).Register();
    board.Activate(monster).Choose({loner}).Resolve();
    EXPECT_TRUE(loner.IsOnField());
  }
  {  // Negated, it stays.
    Board board;
    Card loner = board.Place(me, LOCATION_MZONE, kLoner);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, Aim());
    // The loner is targeted while its effect still works and is negated before the Trap resolves,
    // which shows that its effect must be live at resolution.
    board.Activate(trap)
        .Choose({loner})
        .Meanwhile([&] { step::NegateMonster(trap, loner); })
        .Resolve();
    EXPECT_TRUE(loner.IsOnField());
  }
}

// Targeted in the Damage Step before damage calculation, it dies right after the calculation.
TEST(Reptilianne, TheLonerTargetedInTheDamageStepDiesAfterDamageCalculation) {
  Board board;
  Card loner = board.Place(me, LOCATION_MZONE, kLoner);
  // The flag lets the Trap be activated during the Damage Step; without it the window used below
  // would be closed to it.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, Aim(), EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(loner)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, trap)
      .Choose({loner})
      .Resolve();
  // The attack still deals its damage, 8000 - 2000 = 6000, so the loner lived through the
  // calculation and died after it.
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  EXPECT_TRUE(loner.IsLocation(LOCATION_GRAVE));
}

// Targeted in the Damage Step, then banished and brought back before the calculation, it is another
// card, which a later damage calculation spares.
TEST(Reptilianne, TheLonerThatLeftAndCameBackAfterTheTargetingIsSpared) {
  Board board;
  Card loner = board.Place(me, LOCATION_MZONE, kLoner);
  // Takes the loner off the field and returns it within one operation, so it is back before the
  // damage calculation.
  Card away =
      board.PlaceQuick(me, TYPE_TRAP,
                       {.operation =
                            [loner](const Call&) {
                              Duel::Remove(loner, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
                              Duel::ReturnToField(loner);
                            }},
                       EFFECT_FLAG_DAMAGE_STEP);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, Aim(), EFFECT_FLAG_DAMAGE_STEP);
  // The first Trap is link 1 and the aiming one link 2. The aim resolves first and marks the
  // loner, and only then does link 1 take it away and bring it back.
  board.Attack(loner)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, away)
      .Respond(trap)
      .Choose({loner})
      .Resolve();
  ASSERT_TRUE(loner.IsOnField());
  // No damage was dealt: the monster that declared the attack left the field, so its attack ended
  // there.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // Two turn ends bring my turn round again, which the second attack needs.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(loner).Resolve();
  // This time the attack does 2000 damage, so a calculation really took place and the old
  // targeting did not strike the returned card.
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  EXPECT_TRUE(loner.IsOnField());
}

TEST(Reptilianne, TheLonerStopsBothPlayersNormalSummoning) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLoner);
  Card mine = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanSummon(mine));
  EXPECT_FALSE(
      Duel::IsPlayerCanSummon(opponent, SUMMON_TYPE_NORMAL, board.Place(opponent, LOCATION_HAND)));
  // The bar covers Normal Summons alone; the same card may still be Special Summoned.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, mine));
}

// Two face-up monsters with 0 ATK, the opponent's too, are Tributed for it.
TEST(Reptilianne, TheTyrantTributesTwoZeroAttackMonsters) {
  Board board;
  Card tyrant = board.Place(me, LOCATION_HAND, kTyrant);
  Card mine = board.Place(me, LOCATION_MZONE, kZero);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kZero);
  // This monster and the face-down one after it must be missing from the offer: one has ATK above
  // 0, the other hides its 0 ATK.
  board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Place(opponent, LOCATION_MZONE, kZero, {.position = POS_FACEDOWN_DEFENSE});
  board.SpecialSummon(tyrant).Offering({mine, theirs}).Choose({mine, theirs}).Resolve();
  EXPECT_TRUE(tyrant.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  // The card cannot be Normal Summoned either, so the Tributes are its way from the hand to the
  // field.
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kTyrant)));
  // A second face-up copy cannot come.
  Card copy = board.Place(me, LOCATION_HAND, kTyrant);
  // A new pair of Tributes, so the refusal is due to the Tyrant already on the field.
  board.Place(me, LOCATION_MZONE, kZero);
  board.Place(me, LOCATION_MZONE, kZero);
  EXPECT_FALSE(board.CanSpecialSummon(copy));
}

TEST(Reptilianne, TheTyrantIsUniqueOnTheWholeField) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, kTyrant);
  Card tyrant = board.Place(me, LOCATION_HAND, kTyrant);
  board.Place(me, LOCATION_MZONE, kZero);
  board.Place(me, LOCATION_MZONE, kZero);
  EXPECT_FALSE(board.CanSpecialSummon(tyrant));
}

TEST(Reptilianne, TheTyrantNeedsAZoneOnceItsTributesAreGone) {
  Board board;
  Card tyrant = board.Place(me, LOCATION_HAND, kTyrant);
  // My five zones are filled with monsters of ordinary ATK, which cannot be Tributed. The two that
  // can are the opponent's, and their loss frees no zone on my side.
  board.Fill(me, LOCATION_MZONE, 5);
  board.Place(opponent, LOCATION_MZONE, kZero);
  board.Place(opponent, LOCATION_MZONE, kZero);
  EXPECT_FALSE(board.CanSpecialSummon(tyrant));
}

// Both fields full of 0-ATK monsters, twelve in all with both Extra Monster Zones mine: a pair must
// hold one from my Main Monster Zones, and with none there no pair is offered.
TEST(Reptilianne, TheTyrantTributesAPairThatFreesAZoneFromTwoFullFields) {
  for (bool zero_in_main : {true, false}) {
    SCOPED_TRACE(zero_in_main ? "0 ATK in my Main Monster Zones" : "only elsewhere");
    Board board;
    Card tyrant = board.Place(me, LOCATION_HAND, kTyrant);
    Group main = board.Fill(me, LOCATION_MZONE, 5, zero_in_main ? kZero : Plain{});
    // The pool grows by the other 0-ATK monsters below. It starts from a clone so that main stays
    // the five monsters of my Main Monster Zones for the second offer.
    Group pool = zero_in_main ? main.Clone() : Group();
    for (int zone : {0, 1}) {
      pool.AddCard(
          board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION, .attack = 0}, {.sequence = zone}));
    }
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 5, kZero);
    pool.Merge(theirs);
    // Seven monsters with 0 ATK remain, two in the Extra Monster Zones and five of the opponent's,
    // but no pair among them opens a Main Monster Zone.
    if (!zero_in_main) {
      EXPECT_FALSE(board.CanSpecialSummon(tyrant));
      continue;
    }
    // The first pick is one of the opponent's and frees nothing for me, so the second offer must
    // shrink from the whole pool to my five main monsters.
    Card taken = theirs.cards()[2], freed = main.cards()[3];
    board.SpecialSummon(tyrant)
        .Offering(pool)
        .Choose({taken})
        .Offering(main)
        .Choose({freed})
        .Resolve();
    EXPECT_TRUE(tyrant.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(taken.IsLocation(LOCATION_GRAVE) && freed.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Reptilianne, TheTyrantDestroysAFaceupOpponentsMonsterOncePerTurn) {
  Board board;
  Card tyrant = board.Place(me, LOCATION_MZONE, kTyrant);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(tyrant).Offering({theirs, other}).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Another face-up target is still there, so the refusal comes from the turn limit.
  EXPECT_FALSE(board.CanActivate(tyrant));

  // Turned face-down before it resolves, the target stays.
  Board hidden;
  Card turned = hidden.Place(opponent, LOCATION_MZONE);
  hidden.Activate(hidden.Place(me, LOCATION_MZONE, kTyrant))
      .Choose({turned})
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(turned.IsOnField());
}

// It revives what it destroyed by battle, if that had 0 ATK, on its own side, negated.
TEST(Reptilianne, TheReviverTakesTheZeroAttackMonsterItDestroyed) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card victim = board.Place(opponent, LOCATION_MZONE, kZero);
  // The victim belongs to the opponent, so the checks that follow look at its controller as well
  // as at its place.
  board.Attack(reviver, victim).Trigger(reviver).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_MZONE) && victim.IsControler(me));
  EXPECT_TRUE(victim.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(victim.IsDisabled());

  Board other;
  Card attacker = other.Place(me, LOCATION_MZONE, kReviver);
  Card stronger = other.Place(opponent, LOCATION_MZONE, {.attack = 100});
  // The battle ends the same way, with the monster destroyed and in the Graveyard. Its 100 ATK is
  // what keeps the trigger away.
  other.Attack(attacker, stronger).NeverOffering(attacker).Resolve();
  EXPECT_TRUE(stronger.IsLocation(LOCATION_GRAVE));

  Board full;  // its own field has no room
  Card crowded = full.Place(me, LOCATION_MZONE, kReviver);
  // Four more monsters beside the reviver fill all five zones, and the reviver survives the
  // battle, so none opens up.
  full.Fill(me, LOCATION_MZONE, 4);
  Card zero = full.Place(opponent, LOCATION_MZONE, kZero);
  full.Attack(crowded, zero).NeverOffering(crowded).Resolve();
}

TEST(Reptilianne, TheReviverSummonsNothingOnceTheVictimLeftTheGraveyard) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card victim = board.Place(opponent, LOCATION_MZONE, kZero);
  board.Attack(reviver, victim)
      .Trigger(reviver)
      .Meanwhile([&] { Duel::Remove(victim, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  // The negation is part of the summon, so a victim that could not be summoned must not be left
  // marked by it.
  EXPECT_FALSE(victim.IsDisabled());
}

// A victim that the cost of its own earlier link banished and sent back to the Graveyard is a new
// card there, no longer the monster destroyed: the reviver is not offered for it.
TEST(Reptilianne, TheReviverLeavesAVictimThatLeftAndCameBackToTheGraveyard) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card victim = board.Place(opponent, LOCATION_MZONE, kZero);
  ComesBackToTheGraveyardOn(board, victim, EVENT_TO_GRAVE);
  board.Attack(reviver, victim).NeverOffering(reviver).Resolve();
  // The victim is in the Graveyard as after any lost battle, so its place alone must not be enough
  // for the reviver to claim it.
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
}

// Destroys a 0-ATK monster of the player's and revives a DARK Reptile of any family.
TEST(Reptilianne, TheFieldSpellTradesAZeroAttackMonsterForADarkReptile) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card zero = board.Place(me, LOCATION_MZONE, kZero);
  board.Place(me, LOCATION_MZONE, {.attack = 100});
  Card reptile =
      board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_REPTILE});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_REPTILE});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON});
  // Both offers are exact. The monster with 100 ATK is left out of the first, the LIGHT Reptile
  // and the DARK Dragon out of the second, so Attribute and Type must both fit.
  board.Activate(field, 1)
      .Offering({zero})
      .Choose({zero})
      .Offering({reptile})
      .Choose({reptile})
      .Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(reptile.IsLocation(LOCATION_MZONE));
  // Replaces both the monster to destroy and the one to revive, so that the turn limit is the
  // reason for the refusal.
  board.Place(me, LOCATION_MZONE, kZero);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_REPTILE});
  EXPECT_FALSE(board.CanActivate(field, 1));
}

TEST(Reptilianne, TheFieldSpellRevivesNothingOnceTheReptileLeft) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card zero = board.Place(me, LOCATION_MZONE, kZero);
  Card reptile =
      board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_REPTILE});
  board.Activate(field, 1)
      .Choose({zero})
      .Choose({reptile})
      .Meanwhile([&] { Duel::Remove(reptile, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // The destruction does not depend on the revival: it goes ahead although the second target is
  // gone.
  EXPECT_TRUE(zero.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(reptile.IsLocation(LOCATION_REMOVED));
}

// When the opponent activates a monster effect the player takes a 0-ATK monster of theirs for good
// and gives them a Token in its place.
TEST(Reptilianne, TheFieldSpellTakesAZeroAttackMonsterForAToken) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card zero = board.Place(opponent, LOCATION_MZONE, kZero);
  board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  // The trigger answers the opponent's monster effect, and the monster with 100 ATK is not among
  // those offered.
  board.Activate(quick).Trigger(field, 2).Offering({zero}).Choose({zero}).Resolve();
  EXPECT_TRUE(zero.IsControler(me));
  Group tokens = Duel::GetMatchingGroup(
      Own(opponent, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_REPTILIANNE); }));
  ASSERT_EQ(tokens.size(), 1);
  EXPECT_TRUE(tokens.GetFirst().IsFaceup());
  // A change of control that lasted for the turn would end here, so the second check on the
  // controller is the one that proves it permanent.
  board.EndTurn().Resolve();
  EXPECT_TRUE(zero.IsControler(me));
  // Once per turn, with something left to take.
  Card second = board.Place(opponent, LOCATION_MZONE, kZero);
  // The turn has changed since the first use, so the effect is available again, once.
  board.Activate(quick).Trigger(field, 2).Choose({second}).NoLongerOffering(field).Resolve();
  board.Activate(quick).NeverOffering(field).Resolve();

  Board other;
  Card spell_field = other.Place(me, LOCATION_FZONE, kField);
  other.Place(opponent, LOCATION_MZONE, kZero);
  Card spell = other.PlaceQuick(opponent, TYPE_SPELL);
  // A Spell effect gives no trigger, although a monster with 0 ATK is there to be taken.
  other.Activate(spell).NeverOffering(spell_field).Resolve();
}

// Played by the opponent: the token's summon is declared for that player, and the token is that
// player's, summoned by that player onto my field; the token test is that player's, on activation
// and again at resolution.
TEST(Reptilianne, TheFieldSpellsTokenBelongsToItsPlayer) {
  Board board({.turn_player = opponent});
  Card field = board.Place(opponent, LOCATION_FZONE, kField);
  Card zero = board.Place(me, LOCATION_MZONE, kZero);
  Card quick = board.PlaceQuick(me, TYPE_MONSTER);
  board.Activate(quick)
      .Trigger(field, 2)
      .Choose({zero})
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        // Stops the lambda before the optional is read. It leaves just the lambda, not the whole
        // test, so the play still resolves.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->count, 1);
        EXPECT_EQ(info->player, opponent);
      })
      .Resolve();
  EXPECT_TRUE(zero.IsControler(opponent));
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_REPTILIANNE); }));
  ASSERT_EQ(tokens.size(), 1);
  // Owner and summoning player are checked apart from the controller, because the Token stands on
  // my field while belonging to the opponent.
  EXPECT_EQ(tokens.GetFirst().GetOwner(), opponent);
  EXPECT_EQ(tokens.GetFirst().GetSummonPlayer(), opponent);

  for (bool meanwhile : {false, true}) {
    Board barred;
    Card spell = barred.Place(me, LOCATION_FZONE, kField);
    Card taken = barred.Place(opponent, LOCATION_MZONE, kZero);
    Card effect = barred.PlaceQuick(opponent, TYPE_MONSTER);
    // Bars the user of the field spell, not the player who receives the Token, since the user is
    // the one who would summon it.
    auto bar = [&] { barred.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON); };
    if (!meanwhile) {
      bar();
      // Barred beforehand, the user cannot make the Token, so the effect is not offered at all.
      barred.Activate(effect).NeverOffering(spell).Resolve();
      continue;
    }
    // Barred after activation, the effect still resolves in part: control changes, and just the
    // Token is left out.
    barred.Activate(effect).Trigger(spell, 2).Choose({taken}).Meanwhile(bar).Resolve();
    EXPECT_TRUE(taken.IsControler(me));
    EXPECT_FALSE(Duel::IsExistingMatchingCard(
        Own(opponent, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_REPTILIANNE); })));
  }
}

// The opponent's face-up Attack Position monsters with 0 ATK survive battle with a Reptilianne.
TEST(Reptilianne, TheShieldSavesOnlyZeroAttackAttackersFromReptilianne) {
  // The first row is the protected case. The other three change one thing each: the attacker's
  // family, the defender's position, or its ATK.
  for (auto [attacker_plain, position, attack, survives] :
       {std::tuple(kReptilianne, POS_FACEUP_ATTACK, 0, true),
        {Plain{}, POS_FACEUP_ATTACK, 0, false},
        {kReptilianne, POS_FACEUP_DEFENSE, 0, false},
        {kReptilianne, POS_FACEUP_ATTACK, 100, false}}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
    Card attacker = board.Place(me, LOCATION_MZONE, attacker_plain);
    // DEF is set to 0 so that the defender in Defense Position also loses the battle; otherwise it
    // might survive without any help from the shield.
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = attack, .defense = 0},
                                {.position = position});
    board.Attack(attacker, defender).Resolve();
    EXPECT_EQ(defender.IsOnField(), survives) << attack;
  }
}

TEST(Reptilianne, TheTokenCardBanishesAReptilianneForTwoTokens) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTokens);
  Card cost = board.Place(me, LOCATION_GRAVE, kReptilianne);
  // A Reptile outside the family, and then a family member on the field: neither may be offered as
  // the cost, which comes from the Graveyard.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
  board.Place(me, LOCATION_MZONE, kReptilianne);
  board.Activate(spell)
      .Offering({cost})
      .Choose({cost})
      .Inspect([] { ExpectDeclaredTokens(1, 2, PLAYER_0, me); })
      .Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED) && cost.IsFaceup());
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_REPTILIANNE); }));
  ASSERT_EQ(tokens.size(), 2);
  for (Card token : tokens) {
    // The Token's values are read from the field after the summon, since other cards of the family
    // look at its 0 ATK and its family code.
    EXPECT_TRUE(token.IsAttribute(ATTRIBUTE_EARTH) && token.IsRace(RACE_REPTILE) &&
                token.IsLevel(1));
    EXPECT_TRUE(token.IsAttack(0) && token.IsDefense(0) && token.IsSetCard(SET_REPTILIANNE));
  }
}

TEST(Reptilianne, TheTokenCardNeedsTwoZonesOrOneUnderSpiritElimination) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kTokens);
    board.Place(me, LOCATION_GRAVE, kReptilianne);
    // Four monsters leave one free zone, and two Tokens need two.
    board.Fill(me, LOCATION_MZONE, 4);
    EXPECT_FALSE(board.CanActivate(spell));
    board.Affect(me, CARD_SPIRIT_ELIMINATION);
    EXPECT_FALSE(board.CanActivate(spell));  // the Graveyard monster can no longer pay
  }
  {
    // Nor while its player may summon only one monster at a time.
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kTokens);
    board.Place(me, LOCATION_GRAVE, kReptilianne);
    // The limit on the opponent changes nothing, because the Tokens are summoned by the player of
    // the card. Laid on that player, it forbids summoning two at once.
    board.Affect(opponent, CARD_BLUEEYES_SPIRIT);
    EXPECT_TRUE(board.CanActivate(spell));
    board.Affect(me, CARD_BLUEEYES_SPIRIT);
    EXPECT_FALSE(board.CanActivate(spell));
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTokens);
  Card cost = board.Place(me, LOCATION_MZONE, kReptilianne);
  // Three monsters and the cost fill four zones. Spirit Elimination makes the cost come from the
  // field, so banishing it leaves 5 - 3 = 2 zones, just enough.
  board.Fill(me, LOCATION_MZONE, 3);
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  board.Activate(spell).Choose({cost}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_REPTILIANNE); })),
            2);
}

TEST(Reptilianne, TheTokenCardMakesNoneWhenAZoneIsTakenMeanwhile) {
  for (bool marker : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kTokens);
    Card cost = board.Place(me, LOCATION_GRAVE, kReptilianne);
    // Exactly two zones are free at activation, so the single monster summoned in response is
    // enough to leave too few.
    board.Fill(me, LOCATION_MZONE, 3);
    board.Activate(spell)
        .Choose({cost})
        .Meanwhile([&] {
          if (marker) {
            board.Affect(me, CARD_BLUEEYES_SPIRIT);
          } else {
            Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me);
          }
        })
        .Resolve();
    // The cost was paid on activation and is not given back when the effect does nothing.
    EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
    // One zone is still free, or one summon still allowed, but the card makes both Tokens or none.
    EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where([](Card c) {
                return c.IsCode(TOKEN_REPTILIANNE);
              })),
              0);
  }
}

}  // namespace
