#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
constexpr Lying kSpecialSummoned = {.summoned = SUMMON_TYPE_SPECIAL};

Card PlayOn(Board& board, Passcode code, Card monster) {
  Card spell = board.Place(me, LOCATION_HAND, code);
  board.Activate(spell).Choose(monster).Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), monster);
  return spell;
}

TEST(EquipTriggers, EachFitsOnlyItsKindOfMonster) {
  struct Case {
    Passcode code;
    Plain fits, misfits;
    int attack;
  };
  const Case cases[] = {
      {11471117,
       {.attribute = ATTRIBUTE_LIGHT},
       {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY},
       1000},
      {12174035, {.attribute = ATTRIBUTE_WATER, .level = 3}, {.attribute = ATTRIBUTE_WATER}, 1000},
      {17589298, {.attribute = ATTRIBUTE_DARK}, {}, 1400},
      {28106077, {.race = RACE_FAIRY}, {}, 1500},
  };
  for (const Case& each : cases) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, each.code);
    board.Place(me, LOCATION_MZONE, each.misfits);
    EXPECT_FALSE(board.CanActivate(spell)) << each.code;
    Card monster = board.Place(opponent, LOCATION_MZONE, each.fits);
    board.Activate(spell).Resolve();
    EXPECT_EQ(monster.GetAttack(), each.attack) << each.code;
  }
}

TEST(EquipTriggers, TheBattleTargetIsBanishedEvenIfTheSpellHasLeft) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, kDefending);
  Card spell = PlayOn(board, 11471117, monster);
  board.Attack(monster, wall).Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_REMOVED));
}

TEST(EquipTriggers, AVictorySendsARandomCardFromTheHand) {
  for (bool spell_leaves : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER, .level = 3});
    Card prey = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Group hand = board.Fill(opponent, LOCATION_HAND, 2);
    Card spell = PlayOn(board, 12174035, monster);
    Play attack = board.Attack(monster, prey).Inspect([] {
      ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, opponent, LOCATION_HAND);
    });
    // Unlike the banishing Spell's, its operation asks that the Spell is still on the field.
    (spell_leaves ? attack.Meanwhile([spell] { Duel::SendtoHand(spell, REASON_EFFECT); }) : attack)
        .Resolve();
    Group sent = hand.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
    ASSERT_EQ(sent.size(), spell_leaves ? 0 : 1);
    if (!spell_leaves) {
      EXPECT_EQ(sent[0].GetReason(), REASON_EFFECT);
    }
  }
}

TEST(EquipTriggers, TheOpposingMonsterIsNegatedForTheBattlePhaseWhileTheSpellStays) {
  for (bool spell_leaves : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, kDefending);
    Quick(foe, LOCATION_MZONE).SetCountLimit(1).Does(action::Recover(500)).Register();
    Card spell = PlayOn(board, 12735388, monster);
    board.Attack(monster, foe).Resolve();
    EXPECT_TRUE(foe.IsDisabled());
    EXPECT_FALSE(board.CanActivate(foe)) << "its quick effect is negated";
    (spell_leaves ? board.Destroy(me, spell) : board.ToMainPhase2()).Resolve();
    EXPECT_FALSE(foe.IsDisabled());
  }
}

// A change of control is no move: taken by the Spell's player, the monster that battled stays
// negated.
TEST(EquipTriggers, TheOpposingMonsterTakenByItsPlayerStaysNegated) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, kDefending);
  Quick(foe, LOCATION_MZONE).Does(action::Recover(500)).Register();
  PlayOn(board, 12735388, monster);
  board.Attack(monster, foe).Resolve();
  board.Do(me, [&](const Call& call) { Duel::GetControl(foe, call.tp); }).Resolve();
  ASSERT_TRUE(Duel::IsBattlePhase());
  ASSERT_TRUE(foe.IsControler(me));
  EXPECT_TRUE(foe.IsDisabled());
  EXPECT_FALSE(board.CanActivate(foe));
}

// One that left and came back, or was turned face-down and face-up again, is another to it: its
// effects resolve.
TEST(EquipTriggers, TheOpposingMonsterThatLeftOrTurnedFaceDownIsNoLongerNegated) {
  for (bool turned : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, kDefending);
    Quick(foe, LOCATION_MZONE).Does(action::Recover(500)).Register();
    PlayOn(board, 12735388, monster);
    board.Attack(monster, foe).Resolve();
    if (turned) {
      board.ChangePosition(opponent, foe, POS_FACEDOWN_DEFENSE).Resolve();
      board.ChangePosition(opponent, foe, POS_FACEUP_DEFENSE).Resolve();
    } else {
      board.SendToHand(opponent, foe).Resolve();
      board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(foe, opponent); }).Resolve();
    }
    ASSERT_TRUE(Duel::IsBattlePhase());
    ASSERT_TRUE(foe.IsFaceup());
    board.Activate(foe).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8500) << turned;
  }
}

TEST(EquipTriggers, ASpecialSummonedFoeLosesTheBaseAttackForOneCalculation) {
  for (bool special : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_NORMAL});
    board.Affect(monster, EFFECT_UPDATE_ATTACK, 500);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.defense = 2800},
                           {.position = POS_FACEUP_DEFENSE,
                            .summoned = special ? SUMMON_TYPE_SPECIAL : SUMMON_TYPE_NORMAL});
    PlayOn(board, 12760674, monster);
    board.Attack(monster, foe).Resolve();
    EXPECT_EQ(Duel::GetLP(me), special ? 7700 : 6700);
    EXPECT_EQ(foe.GetDefense(), 2800);
  }
}

// The loss ends with damage calculation, so a foe turned face-down and still in the battle loses it
// all the same.
TEST(EquipTriggers, AFoeTurnedFaceDownStillLosesForTheBattle) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_NORMAL});
  board.Affect(monster, EFFECT_UPDATE_ATTACK, 500);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.defense = 2800},
                         {.position = POS_FACEUP_DEFENSE, .summoned = SUMMON_TYPE_SPECIAL});
  PlayOn(board, 12760674, monster);
  board.Attack(monster, foe)
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7700);
  EXPECT_EQ(foe.GetDefense(), 2800);
}

// A Spell that left the field and came back onto the same monster while its trigger waited is a new
// card: the foe loses nothing.
TEST(EquipTriggers, TheFoeLosesNothingForASpellThatCameBack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_NORMAL});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.defense = 2800},
                         {.position = POS_FACEUP_DEFENSE, .summoned = SUMMON_TYPE_SPECIAL});
  Card spell = PlayOn(board, 12760674, monster);
  board.Attack(monster, foe)
      .Meanwhile([&] {
        Duel::SendtoHand(spell, REASON_EFFECT);
        Duel::Equip(me, spell, monster);
      })
      .Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), monster);
  EXPECT_EQ(Duel::GetLP(me), 6200);  // 1000 ATK against 2800 DEF
}

TEST(EquipTriggers, ANormalSummonedMonsterResistsOnlySpecialSummonedOpponents) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 12760674);
  Card own = board.Place(me, LOCATION_MZONE, {}, kSpecialSummoned);
  Card normal = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_NORMAL});
  Card special = board.Place(opponent, LOCATION_MZONE, {}, kSpecialSummoned);
  EXPECT_FALSE(board.CanActivate(spell));
  Card monster = board.Place(me, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_NORMAL});
  board.Activate(spell).Resolve();
  for (Card source : {own, normal, special}) {
    EXPECT_EQ(monster.IsImmuneToEffect(Ignition(source, LOCATION_MZONE).Register()),
              source == special);
  }
  EXPECT_FALSE(
      monster.IsImmuneToEffect(FieldEffect(special, LOCATION_MZONE, EFFECT_DISABLE).Register()));
}

TEST(EquipTriggers, TheSpellReturnsOnlyWhenItsMonsterIsTributed) {
  for (bool tributed : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    Card big = board.Place(me, LOCATION_HAND, {.level = 5});
    Card spell = PlayOn(board, 17589298, monster);
    (tributed ? board.Summon(big) : board.Destroy(opponent, monster)).Resolve();
    EXPECT_EQ(spell.GetLocation(), tributed ? LOCATION_HAND : LOCATION_GRAVE);
    EXPECT_EQ(board.WasShown(spell, opponent), tributed);
  }
}

// Back in the hand after its monster was Tributed, and destroyed by the GOAT rules when its next
// monster leaves before it resolves, it stays in the Graveyard: the Tribute was of its earlier
// life.
TEST(EquipTriggers, TheSpellReturnsOnlyForTheTributeOfItsOwnMonster) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  Card big = board.Place(me, LOCATION_HAND, {.level = 5});
  Card spell = PlayOn(board, 17589298, monster);
  board.Summon(big).Resolve();
  ASSERT_TRUE(spell.IsLocation(LOCATION_HAND));
  Card next = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Activate(spell)
      .Choose({next})
      .Meanwhile([&] { Duel::SendtoHand(next, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && spell.IsReason(REASON_LOST_TARGET));
}

// Its return is forced, but its probe asks whether it can go to the hand: when it cannot, it does
// not start. Once started, it returns the card only from the Graveyard.
TEST(EquipTriggers, TheSpellOfATributedMonsterReturnsOnlyWhenItCan) {
  for (bool barred : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    Card big = board.Place(me, LOCATION_HAND, {.level = 5});
    Card spell = PlayOn(board, 17589298, monster);
    if (barred) {
      board.Affect(spell, EFFECT_CANNOT_TO_HAND);
      board.Summon(big).NeverOffering(spell).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    } else {
      board.Summon(big)
          .Forced(spell)
          .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
          .Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    }
  }
}

TEST(EquipTriggers, TheMonsterOutdoesOnlyAMonsterOfTheSpellsOpponent) {
  for (bool on_mine : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1200});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.defense = 2500});
    PlayOn(board, 19508728, on_mine ? monster : foe);
    Play attack = board.Attack(monster, foe);
    (on_mine ? attack : attack.Option(0)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), on_mine ? 6400 : 7800);
    EXPECT_EQ(monster.GetAttack(), 1200);
  }
}

// A Spell that left the field and came back onto the same monster while its trigger waited is a new
// card: it gives nothing.
TEST(EquipTriggers, TheMonsterOutdoesNothingForASpellThatCameBack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1200});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.defense = 2500});
  Card spell = PlayOn(board, 19508728, monster);
  board.Attack(monster, foe)
      .Meanwhile([&] {
        Duel::SendtoHand(spell, REASON_EFFECT);
        Duel::Equip(me, spell, monster);
      })
      .Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), monster);
  EXPECT_EQ(Duel::GetLP(opponent), 7800);  // its own 1200 ATK against 1000
}

TEST(EquipTriggers, TheSpellGoesToEitherEndOfTheDeckIfItsPriceCanBePaid) {
  for (int option : {0, 1}) {
    Board board;
    Card spell = PlayOn(board, 19508728, board.Place(me, LOCATION_MZONE));
    board.Destroy(opponent, spell).By(me).Option(option).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
    EXPECT_EQ(spell.GetSequence(), option == 0 ? 5 : 0);
    EXPECT_EQ(Duel::GetLP(me), 7500);
  }
  Board board;
  Card set = board.Place(me, LOCATION_SZONE, 19508728);
  Card spell = PlayOn(board, 19508728, board.Place(me, LOCATION_MZONE));
  board.Destroy(opponent, set).Resolve();
  Duel::SetLP(me, 400);
  board.Destroy(opponent, spell).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
}

TEST(EquipTriggers, ASpellThatLeftTheGraveyardStaysWhereItWent) {
  Board board;
  Card spell = PlayOn(board, 19508728, board.Place(me, LOCATION_MZONE));
  Card remover = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(remover, LOCATION_MZONE)
      .SetOperation([spell](const Call&) { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Register();
  board.Destroy(opponent, spell)
      .By(me)
      .Option(0)
      .RespondWhen([&] { return spell.IsLocation(LOCATION_GRAVE); }, remover)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(EquipTriggers, TheStandbyDamageFollowsTheMonstersControllerAtResolution) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  PlayOn(board, 19578592, monster);
  EXPECT_EQ(monster.GetAttack(), 2000);
  EXPECT_TRUE(monster.IsDisabled());
  board.EndTurn().Resolve();
  board.EndTurn().Meanwhile([&] { Duel::GetControl(monster, opponent); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(EquipTriggers, TheStandbyDamageNeedsTheSpellThatWaited) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card spell = PlayOn(board, 19578592, monster);
  board.EndTurn().Resolve();
  board.EndTurn()
      .Meanwhile([&] {
        Duel::SendtoHand(spell, REASON_EFFECT);
        Duel::Equip(me, spell, monster);
      })
      .Resolve();
  EXPECT_EQ(spell.GetEquipTarget(), monster);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(EquipTriggers, TheNewControllerTakesTheBaseAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1700});
  Card other = board.Place(me, LOCATION_MZONE);
  board.Affect(monster, EFFECT_UPDATE_ATTACK, 500);
  PlayOn(board, 21702241, monster);
  for (Card taken : {other, monster}) {
    board.Do(opponent, [&](const Call&) { Duel::GetControl(taken, opponent); }).Resolve();
  }
  EXPECT_EQ(Duel::GetLP(opponent), 6300);
}

// Gone to the hand and equipped again to the same monster while its link waits, the Spell is a new
// card: the link deals nothing.
TEST(EquipTriggers, TheNewControllerTakesNothingForASpellThatCameBack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1700});
  Card spell = PlayOn(board, 21702241, monster);
  Card bouncer = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(bouncer, LOCATION_MZONE)
      .SetOperation([=](const Call&) {
        Duel::SendtoHand(spell, REASON_EFFECT);
        Duel::Equip(me, spell, monster);
      })
      .Register();
  board.Do(opponent, [&](const Call&) { Duel::GetControl(monster, opponent); })
      .RespondWhen([&] { return monster.IsControler(opponent) && Duel::GetCurrentChain() == 1; },
                   bouncer)
      .Resolve();
  ASSERT_TRUE(monster.IsControler(opponent));
  EXPECT_EQ(spell.GetEquipTarget(), monster);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(EquipTriggers, AMonsterLostInBattleCostsItsAttackInTheGraveyard) {
  for (bool by_battle : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1300}, kDefending);
    board.Affect(foe, EFFECT_UPDATE_ATTACK, 500).SetReset(RESET_EVENT | RESETS_STANDARD);
    board.Activate(board.Place(me, LOCATION_HAND, 23842445)).Resolve();
    (by_battle ? board.Attack(monster, foe) : board.Destroy(me, foe)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), by_battle ? 6700 : 8000);
  }
}

// Under rules where its own trigger follows it, banished from the Graveyard by the cost of a link
// made before its own, it still costs the opponent the ATK of the monster it was equipped to.
TEST(EquipTriggers, TheBattleLossStillCostsWhenTheSpellMovedOnBeforeItsLink) {
  Board board({.mode = DUEL_MODE_MR4});
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1300}, kDefending);
  Card spell = PlayOn(board, 23842445, foe);
  CostAsItLeaves(monster, spell, [spell] {
    Duel::Remove(spell, POS_FACEUP, REASON_EFFECT | REASON_COST);
  }).Register();
  board.Attack(monster, foe).Forced(monster).Resolve();
  ASSERT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 6700);
}

// Under rules where its own trigger follows it, each loss before one window costs the ATK of its
// own monster: put back on the field by a cost made before its first link and equipped to a second
// monster that falls in battle too, it costs 1300 for the first and 900 for the second. A monster
// that left the Graveyard before the link costs the ATK that it had there, not what it was given
// since; one still lying there costs the ATK it has there now, with what it was given there.
TEST(EquipTriggers, EachBattleLossCostsTheAttackOfItsOwnMonsterInTheGraveyard) {
  enum Case { kSecondLoss, kBanished, kBoostedInGrave };
  for (Case played : {kSecondLoss, kBanished, kBoostedInGrave}) {
    SCOPED_TRACE(played == kSecondLoss ? "two losses"
                 : played == kBanished ? "monster banished"
                                       : "monster boosted in the Graveyard");
    Board board({.mode = DUEL_MODE_MR4});
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1300}, kDefending);
    Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 900}, kDefending);
    Card spell = PlayOn(board, 23842445, foe);
    CostAsItLeaves(monster, spell,
                   [=] {
                     if (played == kSecondLoss) {
                       Duel::MoveToField(spell, me, {.to = me});
                       Duel::Equip(me, spell, next);
                       Duel::Destroy(next, REASON_BATTLE | REASON_DESTROY);
                       return;
                     }
                     if (played == kBanished) {
                       Duel::Remove(foe, POS_FACEUP, REASON_EFFECT | REASON_COST);
                     }
                     GiveAttack(foe, monster, 700);
                   })
        .SetCountLimit(1)
        .Register();
    board.Attack(monster, foe).Forced(monster).Resolve();
    switch (played) {
      case kSecondLoss:
        ASSERT_TRUE(next.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
        EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1300 - 900);
        break;
      case kBanished:
        ASSERT_TRUE(foe.IsLocation(LOCATION_REMOVED));
        EXPECT_EQ(Duel::GetLP(opponent), 6700);
        break;
      case kBoostedInGrave:
        ASSERT_TRUE(foe.IsLocation(LOCATION_GRAVE));
        ASSERT_EQ(foe.GetAttack(), 2000);
        EXPECT_EQ(Duel::GetLP(opponent), 6000);
        break;
    }
  }
}

// The ATK is read as the link is made, of the monster as it lies in the Graveyard then: one given
// 700 ATK there by a link made before the Spell's costs 2000, and one banished and returned to the
// Graveyard since, a new card, costs the 1300 that it had as the Spell fell.
TEST(EquipTriggers, TheBattleLossCostsTheAttackInTheGraveyardAsItsLinkIsMade) {
  for (bool returned : {false, true}) {
    SCOPED_TRACE(returned ? "banished and returned" : "staying");
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1300}, kDefending);
    Card spell = PlayOn(board, 23842445, foe);
    CostAsItLeaves(monster, spell, [=] {
      if (returned) {
        Duel::Remove(foe, POS_FACEUP, REASON_EFFECT | REASON_COST);
        Duel::SendtoGrave(foe, REASON_EFFECT | REASON_RETURN);
      }
      GiveAttack(foe, monster, 700);
    }).Register();
    board.Attack(monster, foe).Forced(monster).Resolve();
    ASSERT_TRUE(foe.IsLocation(LOCATION_GRAVE) && foe.GetAttack() == 2000);
    EXPECT_EQ(Duel::GetLP(opponent), returned ? 6700 : 6000);
  }
}

// Back in the hand after its monster fell in battle, and destroyed by the GOAT rules when its next
// monster leaves before it resolves, it costs nothing more: the monster in the Graveyard was of its
// earlier life.
TEST(EquipTriggers, TheBattleLossCostsNothingForTheMonsterOfAnEarlierLife) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1300}, kDefending);
  Card spell = PlayOn(board, 23842445, foe);
  board.Attack(monster, foe).Resolve();
  ASSERT_EQ(Duel::GetLP(opponent), 6700);
  board.ToMainPhase2().Resolve();
  board.SendToHand(me, spell).Resolve();
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 1300});
  board.Activate(spell)
      .Choose({next})
      .Meanwhile([&] { Duel::SendtoHand(next, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && spell.IsReason(REASON_LOST_TARGET));
  EXPECT_EQ(Duel::GetLP(opponent), 6700);
}

TEST(EquipTriggers, TheAttackerSurvivesAndWeakensItsTargetForTheTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  PlayOn(board, 27863269, monster);
  board.Attack(monster, foe).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  EXPECT_EQ(foe.GetAttack(), 1500);
  board.EndTurn().Resolve();
  EXPECT_EQ(foe.GetAttack(), 2500);
  board.Attack(foe, monster).Resolve();
  EXPECT_FALSE(monster.IsOnField());
}

// The Equip Spell that left the field before its link resolves weakens no one, even when it has
// come back and been equipped to the same monster again: it is another card then.
TEST(EquipTriggers, TheWeakeningNeedsTheEquipSpellThatTriggered) {
  for (bool back : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    Card spell = PlayOn(board, 27863269, monster);
    board.Attack(monster, foe)
        .Forced(spell)
        .Meanwhile([&] {
          Duel::SendtoHand(spell, REASON_EFFECT);
          if (back) Duel::Equip(me, spell, monster);
        })
        .Resolve();
    EXPECT_EQ(spell.GetEquipTarget() == monster, back);
    EXPECT_EQ(foe.GetAttack(), 2500);
  }
}

// What befalls the attacked monster while the link waits: turned face-down and up again, or taken,
// it is still the monster of the battle and is weakened; banished and returned, it is a new card.
TEST(EquipTriggers, TheWeakeningReachesOnlyTheMonsterStillInTheBattle) {
  for (auto [befalls, weakened] :
       {std::pair(kTurnedFaceDownAndUp, true), {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    Card spell = PlayOn(board, 27863269, monster);
    board.Attack(monster, foe).Forced(spell).Meanwhile([&] { befalls.befalls(foe); }).Resolve();
    ASSERT_TRUE(foe.IsFaceup() && foe.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(foe.GetAttack(), weakened ? 1500 : 2500);
  }
}

TEST(EquipTriggers, OnlyBattleDamageToTheOpponentIsRecovered) {
  for (Player holder : {me, opponent}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
    board.Equip(board.Place(holder, LOCATION_SZONE, 28106077), monster);
    board.Attack(monster).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 6500);
    EXPECT_EQ(Duel::GetLP(me), holder == me ? 9500 : 8000);
  }
}

// The opponent's attacker goes to the hand as the cost of its own trigger, which comes first: the
// Equip Spell's link finds no battle target, and the card in the hand is not banished.
TEST(EquipTriggers, ABattleTargetThatLeftBeforeTheLinkIsNotBanished) {
  Board board({.turn_player = opponent});
  Card monster =
      board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .defense = 3000}, kDefending);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Card spell = board.Place(me, LOCATION_SZONE, 11471117, {.position = POS_FACEUP});
  board.Equip(spell, monster);
  board.MovesItselfOn(attacker, EVENT_BATTLED, Cost::SelfToHand, /*forced=*/true);
  board.Attack(attacker, monster).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND));
}

// While the link waits, the battle target is banished and put back, a new card that stays; or it is
// taken by the Spell's player, or turned face-down and back, still the link's target and banished.
TEST(EquipTriggers, TheBattleTargetIsBanishedOnlyWhileItIsTheLinksTarget) {
  for (Disturbance way :
       {Disturbance::kPutBack, Disturbance::kTaken, Disturbance::kTurnedAndBack}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    Card wall = board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, kDefending);
    PlayOn(board, 11471117, monster);
    board.Attack(monster, wall).Meanwhile([&] { Undergo(wall, way); }).Resolve();
    EXPECT_EQ(wall.IsLocation(LOCATION_REMOVED), way != Disturbance::kPutBack);
  }
}

}  // namespace
