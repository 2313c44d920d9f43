/*
 * Checks what a handful of monsters pay to be Special Summoned or to stay on the field, and what
 * they do once there. Each test lays out its own Board, scripts one player action as a chain of
 * choices that ends in Resolve, then reads the outcome from the card handles and from Duel.
 * Several tests expect a refusal first, then add the one thing that was lacking and try again, so
 * the order in which cards are placed is part of what they prove. Some put the player under
 * CARD_SPIRIT_ELIMINATION, which moves payments from the Graveyard to the field.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kJudge = 11458071, kWind = 12800777, kFire = 13522325, kRock = 14258627,
                   kAbsorber = 14466224, kGuard = 15013468;
const Plain kLightFairy = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY};
const Plain kDarkFiend = {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND};
const Plain kStone = {.race = RACE_ROCK};

// Every refused row differs from the accepted one in a single card and still holds four, so
// neither the number of cards nor a second mistake can explain the refusal. The last two rows have
// the right races but one wrong attribute.
TEST(PayingProcedures, TheJudgeNeedsOneDarkFiendAndThreeLightFairies) {
  struct Case {
    std::vector<Plain> buried;
    bool offered;
  };
  const Case cases[] = {
      {{kLightFairy, kLightFairy, kLightFairy, kDarkFiend}, true},
      {{kLightFairy, kLightFairy, kLightFairy, kLightFairy}, false},
      {{kLightFairy, kLightFairy, kDarkFiend, kDarkFiend}, false},
      {{kLightFairy, kLightFairy, {.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY}, kDarkFiend},
       false},
      {{kLightFairy, kLightFairy, kLightFairy, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FIEND}},
       false},
  };
  for (const Case& test : cases) {
    Board board;
    Card judge = board.Place(me, LOCATION_HAND, kJudge);
    Group paid;
    // The handles are kept so that the accepted row can pay with exactly the cards it buried.
    for (const Plain& card : test.buried) paid.AddCard(board.Place(me, LOCATION_GRAVE, card));
    // A mismatch must end the test here, because the lines below would script a summon that is not
    // on offer.
    ASSERT_EQ(board.CanSpecialSummon(judge), test.offered);
    if (!test.offered) continue;
    board.SpecialSummon(judge).Choose(paid).Resolve();
    EXPECT_TRUE(judge.IsOnField());
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 4);
  }
}

TEST(PayingProcedures, UnderTheRuleFaceUpMonstersPayInPlaceOfTheGraveyard) {
  Board board;
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  Card rock = board.Place(me, LOCATION_HAND, kRock);
  Card wind = board.Place(me, LOCATION_HAND, kWind);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
  // Without the rule these two would be enough to pay for the Rock.
  board.Fill(me, LOCATION_GRAVE, 2, kStone);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  // Face-down, it does not count for the Rock, which leaves one payer where two are needed until
  // another face-up stone arrives.
  board.Place(me, LOCATION_MZONE, kStone, {.position = POS_FACEDOWN_DEFENSE});
  Card first = board.Place(me, LOCATION_MZONE, kStone);
  EXPECT_FALSE(board.CanSpecialSummon(wind) || board.CanSpecialSummon(rock));
  Card second = board.Place(me, LOCATION_MZONE, kStone);
  board.SpecialSummon(rock).Choose({first, second}).Resolve();
  EXPECT_TRUE(rock.IsOnField() && first.IsLocation(LOCATION_REMOVED));
}

TEST(PayingProcedures, TheAttributeMonsterNeedsAFreeZoneBeforeItBanishes) {
  // The first pair spells out its type so that the type of the list can be deduced; the second may
  // then use bare braces.
  for (auto [code, attribute] : {std::pair(kWind, ATTRIBUTE_WIND), {kFire, ATTRIBUTE_FIRE}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    // A monster of the other attribute shows that the Graveyard is searched by attribute and not
    // merely for any monster.
    board.Place(me, LOCATION_GRAVE,
                {.attribute = attribute == ATTRIBUTE_WIND ? ATTRIBUTE_FIRE : ATTRIBUTE_WIND});
    EXPECT_FALSE(board.CanSpecialSummon(monster));
    Card paid = board.Place(me, LOCATION_GRAVE, {.attribute = attribute});
    // Five monsters fill the Main Monster Zones. They have the right attribute, yet without the
    // rule they cannot pay and so cannot make room themselves.
    Group row = board.Fill(me, LOCATION_MZONE, 5, {.attribute = attribute});
    EXPECT_FALSE(board.CanSpecialSummon(monster));
    // This opens a zone and also buries a second monster of the right attribute, so the payment
    // below is a real choice.
    board.Destroy(opponent, row[0]).Resolve();
    board.SpecialSummon(monster).Choose(paid).Resolve();
    EXPECT_TRUE(monster.IsOnField() && paid.IsLocation(LOCATION_REMOVED));
  }
}

TEST(PayingProcedures, TheWindMonsterTurnsAnOpponentsMonsterInTheirEndPhaseOnly) {
  Board board;
  Card wind = board.Place(me, LOCATION_MZONE, kWind);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE);
  // This is my own End Phase, where the effect must stay silent; the next EndTurn ends the
  // opponent's turn.
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsAttackPos());
  board.EndTurn().Trigger(wind).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsDefensePos() && theirs.IsFaceup());
  board.EndTurn().Resolve();
  // The effect comes up again in the opponent's next End Phase, and declining it leaves the
  // position alone.
  board.EndTurn().Decline(wind).Resolve();
  EXPECT_TRUE(theirs.IsDefensePos());
}

// The change happens between targeting and resolution. Had the effect still applied, the monster
// would end in face-up Defense Position, as in the test before.
TEST(PayingProcedures, TheWindMonsterLeavesATargetTurnedFaceDown) {
  Board board({.turn_player = opponent});
  Card wind = board.Place(me, LOCATION_MZONE, kWind);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.EndTurn()
      .Trigger(wind)
      .Choose(theirs)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsFacedown());
}

TEST(PayingProcedures, TheFireMonsterGainsOnlyInItsControllersBattlePhase) {
  Board board;
  Card fire = board.Place(me, LOCATION_MZONE, kFire);
  int base = fire.GetAttack();
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(fire.GetAttack(), base + 300);
  // The turn passes to the opponent, so the Battle Phase that follows is not the controller's and
  // the 300 must be gone.
  board.EndTurn().Resolve();
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(fire.GetAttack(), base);
}

TEST(PayingProcedures, TheJudgeBanishesAFaceUpMonsterOnceAndThenCannotAttack) {
  Board board;
  Card judge = board.Place(me, LOCATION_MZONE, kJudge);
  Card target = board.Place(opponent, LOCATION_MZONE);
  // It stays as a face-up target after the first banishing, so the refusal below comes from the
  // effect being used up and not from a lack of targets.
  Card spare = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(judge).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(judge) || board.CanAttack(judge));
  // Two turn ends lead back to my turn, where the effect can be used again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(judge)
      .Choose(spare)
      .Meanwhile([&] { Duel::ChangePosition(spare, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(spare.IsOnField());
}

TEST(PayingProcedures, TheJudgeUnaffectedByEffectsStillCannotAttackAfterBanishing) {
  Board board;
  Card judge = board.Place(me, LOCATION_MZONE, kJudge);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  // The filter accepts whatever effect it is asked about, so the Judge counts as unaffected by all
  // of them, and the attack ban must hold regardless.
  board.Affect(judge, EFFECT_IMMUNE_EFFECT, [](Effect, Effect) { return true; });
  board.Activate(judge).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanAttack(judge));
}

TEST(PayingProcedures, TheJudgeThatAttackedCannotBanish) {
  Board board;
  Card judge = board.Place(me, LOCATION_MZONE, kJudge);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  // Should the attacked monster fall, this one remains as a target, so an empty field cannot be
  // the reason for the refusal.
  board.Place(opponent, LOCATION_MZONE);
  board.Attack(judge, foe).Resolve();
  EXPECT_FALSE(board.CanActivate(judge));
}

TEST(PayingProcedures, TheRockHalvesOnlyTheMonsterItBattlesDuringDamageCalculation) {
  Board board;
  Card rock = board.Place(me, LOCATION_MZONE, kRock);  // 2400 ATK
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 4000}, {.position = POS_FACEUP_DEFENSE});
  board.ToBattlePhase().Resolve();
  // Entering the Battle Phase is not enough to halve anything.
  EXPECT_EQ(foe.GetAttack(), 3000);
  board.Attack(rock, foe).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE) && rock.IsOnField());
  // 3000 halves to 1500, and 2400 - 1500 = 900 damage. Unhalved, the foe would have won the battle
  // by 600.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 900);
  EXPECT_EQ(wall.GetDefense(), 4000);
}

// The Rock, or its foe, banished and put back during damage calculation is a new card out of the
// battle: the foe keeps its ATK for the rest of that window.
TEST(PayingProcedures, TheRockHalvesNothingOnceEitherCameBackANewCard) {
  for (bool rock_moves : {true, false}) {
    SCOPED_TRACE(rock_moves ? "the Rock moved" : "its foe moved");
    Board board;
    Card rock = board.Place(me, LOCATION_MZONE, kRock);
    Card holder = board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Card moved = rock_moves ? rock : foe;
    // The ATK is passed as a lambda so that it is read when the helper calls it, not while the
    // arguments are built. A reading of 1500 would mean the halving still applied.
    EXPECT_EQ(ReadOnceMovedAtDamageCalculation(board, rock, foe, holder, moved,
                                               [&] { return foe.GetAttack(); }),
              3000);
  }
}

TEST(PayingProcedures, TheRockBanishesTwoRocksFromTheGraveyard) {
  Board board;
  Card rock = board.Place(me, LOCATION_HAND, kRock);
  board.Place(me, LOCATION_MZONE, kStone);  // not without the rule
  Card first = board.Place(me, LOCATION_GRAVE, kStone);
  // One Rock and a monster of another race do not make two Rocks.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_DINOSAUR});
  EXPECT_FALSE(board.CanSpecialSummon(rock));
  Card second = board.Place(me, LOCATION_GRAVE, kStone);
  // A third Rock gives the player more than the cost needs, so two must be picked.
  board.Place(me, LOCATION_GRAVE, kStone);
  board.SpecialSummon(rock).Choose({first, second}).Resolve();
  EXPECT_TRUE(rock.IsOnField());
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));
}

TEST(PayingProcedures, TheRocksUpkeepBanishesARockOrSendsItAway) {
  enum Pay { kYes, kNo, kNothing };
  for (Pay pay : {kYes, kNo, kNothing}) {
    Board board({.turn_player = opponent});
    Card rock = board.Place(me, LOCATION_MZONE, kRock);
    // For kNothing the Graveyard holds a monster that is no Rock, so the upkeep cannot be paid and
    // no answer is scripted.
    Card stone = board.Place(me, LOCATION_GRAVE, pay == kNothing ? Plain{} : kStone);
    // The opponent's turn is ending, but the upkeep belongs to my Standby Phase, so the answers
    // are given as mine.
    if (pay == kYes) board.EndTurn().By(me).Yes().Choose(stone).Resolve();
    if (pay == kNo) board.EndTurn().By(me).No().Resolve();
    if (pay == kNothing) board.EndTurn().Resolve();
    EXPECT_EQ(rock.IsOnField(), pay == kYes) << pay;
    EXPECT_EQ(stone.IsLocation(LOCATION_REMOVED), pay == kYes) << pay;
    if (pay == kYes) {
      EXPECT_EQ(stone.GetReason(), REASON_COST);
      // The only stone is already banished, so an upkeep demanded now could not be paid and would
      // send the Rock away.
      board.EndTurn().Resolve();  // not in the opponent's Standby Phase
      EXPECT_TRUE(rock.IsOnField());
    } else {
      // Refusing and being unable to pay end alike: the Rock goes to the Graveyard by rule, not by
      // an effect.
      EXPECT_TRUE(rock.IsLocation(LOCATION_GRAVE) && rock.IsReason(REASON_RULE));
    }
  }
}

// The Graveyard is empty and the Rock is the only monster on my field, so it is the sole payer:
// the upkeep is paid and the Rock leaves all the same.
TEST(PayingProcedures, UnderTheRuleTheRockMayPayItsUpkeepWithItself) {
  Board board({.turn_player = opponent});
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  Card rock = board.Place(me, LOCATION_MZONE, kRock);
  board.EndTurn().By(me).Yes().Choose(rock).Resolve();
  EXPECT_TRUE(rock.IsLocation(LOCATION_REMOVED));
}

TEST(PayingProcedures, TheAbsorberBanishesTwoFromTheFieldAndOneFromTheGraveyard) {
  Board board;
  Card absorber = board.Place(me, LOCATION_HAND, kAbsorber);
  Group row = board.Fill(me, LOCATION_MZONE, 4);
  // Together with the four above it fills the Main Monster Zones, so only the payment itself can
  // make room for the absorber.
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(absorber));
  Card buried = board.Place(me, LOCATION_GRAVE);
  // Backing out of the Graveyard part after choosing the field part must cancel the whole payment:
  // nothing is banished halfway.
  board.SpecialSummon(absorber).Choose({row[0], row[1]}).ChooseNothing().Resolve();
  EXPECT_TRUE(absorber.IsLocation(LOCATION_HAND) && row[0].IsOnField() &&
              buried.IsLocation(LOCATION_GRAVE));
  board.SpecialSummon(absorber).ChooseNothing().Resolve();
  EXPECT_TRUE(absorber.IsLocation(LOCATION_HAND));
  // The two cancelled attempts have not used up the summon, and a face-down monster is accepted as
  // payment.
  board.SpecialSummon(absorber).Choose({row[0], hidden}).Choose(buried).Resolve();
  EXPECT_TRUE(absorber.IsOnField());
  for (Card paid : {row[0], hidden, buried}) EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));
}

TEST(PayingProcedures, UnderTheRuleTheAbsorberBanishesThreeFromTheField) {
  Board board;
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  Card absorber = board.Place(me, LOCATION_HAND, kAbsorber);
  // Under the rule this one does not count, so two monsters on the field are still one short.
  board.Place(me, LOCATION_GRAVE);
  Group row = board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanSpecialSummon(absorber));
  row.AddCard(board.Place(me, LOCATION_MZONE));
  board.SpecialSummon(absorber).Choose(row).Resolve();
  EXPECT_TRUE(absorber.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);
}

// Under the rule, a full Monster Zone of seven, both Extra Monster Zones among them and one
// monster face-down: any three may pay, the two Extra Monster Zone monsters with a third.
TEST(PayingProcedures, UnderTheRuleTheAbsorberBanishesThreeFromAFullMonsterZone) {
  Board board;
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  Card absorber = board.Place(me, LOCATION_HAND, kAbsorber);
  board.Place(me, LOCATION_GRAVE);
  Group field = board.Fill(me, LOCATION_MZONE, 4);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  field.AddCard(hidden);
  Group extra;
  for (int zone : {0, 1}) {
    extra.AddCard(board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION}, {.sequence = zone}));
  }
  field.Merge(extra);
  // Merging into a clone keeps the face-down monster out of extra. It is also the card whose
  // payment frees a Main Monster Zone; the two Extra Monster Zone cards alone would free none.
  Group paid = extra.Clone().Merge(Group::FromCards({hidden}));
  board.SpecialSummon(absorber).Offering(field).Choose(paid).Resolve();
  EXPECT_TRUE(absorber.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(paid.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 3);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);
}

TEST(PayingProcedures, TheAbsorberGainsThePrintedStatisticsOfOneMonsterAtATime) {
  Board board;
  Card absorber = board.Place(me, LOCATION_MZONE, kAbsorber);  // 2000 / 2000
  // The two values differ so that each gain shows separately: 2000 + 1500 = 3500 ATK, while 2000 +
  // 0 leaves DEF unchanged.
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 0});
  Card second = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(absorber).Choose(first).Resolve();
  EXPECT_EQ(first.GetEquipTarget(), absorber);
  EXPECT_EQ(absorber.GetAttack(), 3500);
  EXPECT_EQ(absorber.GetDefense(), 2000);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // It is my turn again and a face-up target is there, so what blocks the effect is the monster
  // still equipped.
  EXPECT_FALSE(board.CanActivate(absorber));
  board.Destroy(opponent, first).Resolve();
  EXPECT_EQ(absorber.GetAttack(), 2000);
  board.Activate(absorber)
      .Choose(second)
      .Meanwhile([&] { Duel::ChangePosition(second, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  // A fresh face-up target, with nothing equipped, shows that the activation that came to nothing
  // still used up this turn's use.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(absorber));
  (void)mine;
}

TEST(PayingProcedures, TheGuardPaysWhileTheCastleStandsOnEitherField) {
  for (Player castle_side : {me, opponent}) {
    Board board;
    Card guard = board.Place(me, LOCATION_HAND, kGuard);
    EXPECT_FALSE(board.CanSpecialSummon(guard));
    Card castle = board.Place(castle_side, LOCATION_SZONE,
                              {.alias = 53569894, .type = TYPE_SPELL | TYPE_CONTINUOUS},
                              {.position = POS_FACEDOWN});
    // A castle that is face-down does not count, whichever side it is on; turning it face-up is
    // the only change before the summon succeeds.
    EXPECT_FALSE(board.CanSpecialSummon(guard));
    Duel::ChangePosition(castle, POS_FACEUP);
    board.SpecialSummon(guard).Resolve();
    EXPECT_TRUE(guard.IsOnField());
    EXPECT_EQ(Duel::GetLP(me), 7500);
    EXPECT_FALSE(board.CanAttack(guard));
  }
}

TEST(PayingProcedures, TheGuardNeedsOnlyFiveHundredLifePoints) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  board.Place(me, LOCATION_SZONE, {.alias = 53569894, .type = TYPE_SPELL | TYPE_CONTINUOUS},
              {.position = POS_FACEUP});
  // 550 covers the payment of 500 and leaves 50, so no larger reserve is demanded.
  board.Do(me, [](const Call&) { Duel::SetLP(me, 550); }).Resolve();
  board.SpecialSummon(guard).Resolve();
  EXPECT_TRUE(guard.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 50);
}

TEST(PayingProcedures, TheGuardCannotAttackTheTurnItIsSummonedAndStaysInTheGraveyard) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  // This is a Tribute Summon with no castle in play, so the attack ban is not tied to the guard's
  // own procedure.
  board.Summon(guard).Choose(board.Fill(me, LOCATION_MZONE, 2)).Resolve();
  EXPECT_FALSE(board.CanAttack(guard));
  board.Destroy(opponent, guard).Resolve();
  board.SummonByEffect(guard).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
}

TEST(PayingProcedures, TheGuardBurnsHalfTheOriginalAttackOfADefenderItDestroys) {
  struct Case {
    Position position;
    int attack;
    int lp;
  };
  // A destroyed defender burns for half its ATK: 8000 - 750 = 7250 and 8000 - 500 = 7500, even if
  // it was face-down. The attacker in the last row costs only battle damage, 2700 - 1500 = 1200,
  // with no burn on top.
  for (Case test : {Case{POS_FACEUP_DEFENSE, 1500, 7250},
                    {POS_FACEDOWN_DEFENSE, 1000, 7500},
                    {POS_FACEUP_ATTACK, 1500, 8000 - 1200}}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);  // 2700 ATK
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = test.attack, .defense = 0},
                           {.position = test.position});
    board.Attack(guard, foe).Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), test.lp) << test.position;
  }
}

}  // namespace
