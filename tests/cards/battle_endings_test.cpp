#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCountdown = 13599884, kBackToHand = 13945283, kNegateWithWater = 20470500,
                   kFiendSlayer = 21887179, kEarthWind = 23118924, kTwiceNegating = 23274061,
                   kBackToDeck = 25773409, kBouncer = 2671330, kCountOn = 1082946;

constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};

bool Negated(Card c) { return static_cast<bool>(c.IsHasEffect(EFFECT_DISABLE_EFFECT)); }

TEST(BattleEndings, TheCountdownDestroysTheAttackerAtTheEndOfItsThirdTurn) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(foe, card).Resolve();
  board.EndTurn().Resolve();  // the turn of the battle: 1
  EXPECT_EQ(card.GetTurnCounter(), 1);
  board.EndTurn().Resolve();  // mine: no count
  EXPECT_EQ(card.GetTurnCounter(), 1);
  board.EndTurn().Resolve();  // 2
  EXPECT_EQ(card.GetTurnCounter(), 2);
  EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // 3
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
}

TEST(BattleEndings, TheCountdownMarksNoMachineAndNoMonsterThatCameBack) {
  for (Race race : {RACE_MACHINE, RACE_WARRIOR}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.race = race});
    board.Attack(foe, card).Resolve();
    EXPECT_EQ(static_cast<bool>(foe.IsHasEffect(kCountdown)), race != RACE_MACHINE);
    EXPECT_EQ(static_cast<bool>(card.IsHasEffect(kCountOn)), race != RACE_MACHINE);
  }
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Attack(foe, card).Resolve();
  board.SendToHand(opponent, foe).Resolve();
  EXPECT_FALSE(card.IsHasEffect(kCountOn));  // the hook is gone with the last marked monster
  board.SummonByEffect(foe).Resolve();
  for (int turn = 0; turn < 5; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE));
}

// An attacker turned face-down before the mark resolves is not marked, flipped or not.
TEST(BattleEndings, TheCountdownMarksNoAttackerTurnedFaceDown) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Attack(foe, card)
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, foe, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(foe.IsHasEffect(kCountdown));
}

TEST(BattleEndings, MovingTheCountOnDestroysOneTurnEarlier) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Attack(foe, card).Resolve();
  board.EndTurn().Resolve();  // 1
  // What the card that moves counts on does with the hook, in my turn: 2.
  board
      .Do(me,
          [&](const Call&) {
            Effect hook = card.IsHasEffect(kCountOn);
            hook.GetOperation()(Call{.e = hook, .tp = me, .ev = kCountOn});
          })
      .Resolve();
  EXPECT_EQ(card.GetTurnCounter(), 2);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // 3
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
}

TEST(BattleEndings, TwoCountdownsCountTheirOwnMarks) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
  Card second = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Attack(foe, first).Resolve();
  board.EndTurn().Resolve();  // first's mark: 1
  board.EndTurn().Resolve();
  board.Attack(other, second).Resolve();
  board.EndTurn().Resolve();  // first's: 2, second's: 1
  EXPECT_EQ(first.GetTurnCounter(), 2);
  EXPECT_EQ(second.GetTurnCounter(), 1);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // first's: 3, second's: 2
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(BattleEndings, TheAttackerGoesBackUnlessItWasDestroyed) {
  struct Case {
    Passcode code;
    Position position;
    int attack;
    Location attacker_ends;
  };
  const Case cases[] = {
      {kBackToHand, POS_FACEUP_ATTACK, 3000, LOCATION_HAND},
      {kBackToHand, POS_FACEUP_ATTACK, 1000, LOCATION_GRAVE},  // destroyed by the battle
      {kBackToDeck, POS_FACEDOWN_DEFENSE, 500, LOCATION_DECK},
      {kBackToDeck, POS_FACEUP_DEFENSE, 3000, LOCATION_DECK},
      {kBackToDeck, POS_FACEUP_ATTACK, 500, LOCATION_MZONE},  // not in Defense Position
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.code);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, row.code, {.position = row.position});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = row.attack});
    if (row.code == kBackToDeck) board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(foe, card).Resolve();
    EXPECT_TRUE(foe.IsLocation(row.attacker_ends));
    if (row.attacker_ends == LOCATION_DECK) {
      EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), foe);
    }
  }
}

// The attacker that the battle's end puts back is the one still in the battle as the link
// resolves: turned face-down and back, or taken, it still is; banished and returned, it is a new
// card and stays.
TEST(BattleEndings, TheDeckReturnerPutsBackOnlyAnAttackerStillInTheBattle) {
  struct Case {
    Disturbance way;
    Location attacker_ends;
  };
  for (const Case& row :
       {Case{Disturbance::kTurnedAndBack, LOCATION_DECK}, Case{Disturbance::kTaken, LOCATION_DECK},
        Case{Disturbance::kPutBack, LOCATION_MZONE}}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, kBackToDeck, kDefending);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(foe, card).Meanwhile([foe, row] { Undergo(foe, row.way); }).Resolve();
    EXPECT_TRUE(foe.IsLocation(row.attacker_ends)) << static_cast<int>(row.way);
    if (row.attacker_ends == LOCATION_DECK) {
      EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), foe);
    }
  }
}

TEST(BattleEndings, TheAttackingCardsLeaveTheirOwnAttackersAlone) {
  for (Passcode code : {kBackToHand, kBackToDeck}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3000}, kDefending);
    board.Attack(card, foe).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE));
  }
}

TEST(BattleEndings, AtTheEndOfTheDamageStepTheBattleOpponentLeaves) {
  struct Case {
    Passcode code;
    Race race;
    Location foe_ends;
  };
  const Case cases[] = {
      {kFiendSlayer, RACE_FIEND, LOCATION_GRAVE},
      {kFiendSlayer, RACE_ZOMBIE, LOCATION_GRAVE},
      {kFiendSlayer, RACE_WARRIOR, LOCATION_MZONE},
      {kBouncer, RACE_WARRIOR, LOCATION_HAND},
  };
  for (const Case& row : cases) {
    for (bool attacking : {true, false}) {
      SCOPED_TRACE(testing::Message() << row.code << " " << row.race << " " << attacking);
      Board board({.turn_player = attacking ? me : opponent});
      Card card = board.Place(me, LOCATION_MZONE, row.code);
      Card foe = board.Place(opponent, LOCATION_MZONE, {.race = row.race, .attack = 0});
      board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
      board.Affect(card, EFFECT_INDESTRUCTABLE_BATTLE, 1);
      if (attacking) {
        board.Attack(card, foe).Resolve();
      } else {
        board.Attack(foe, card).Resolve();
      }
      EXPECT_TRUE(foe.IsLocation(row.foe_ends));
    }
  }
}

TEST(BattleEndings, AMonsterDestroyedByThisBattleIsNotBouncedFromTheGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kBouncer);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(card, foe).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
}

TEST(BattleEndings, TheSecondAttackerNegatesEveryEffectMonsterItBattles) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTwiceNegating);
  Card first = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 0});
  Card second = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 0});
  board.Affect(second, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  board.Attack(card, first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(Negated(first));  // it stays negated in the Graveyard
  board.Attack(card, second).Resolve();
  EXPECT_TRUE(Negated(second));
  EXPECT_FALSE(board.CanAttack(card));
  board.SendToHand(me, first).Resolve();
  EXPECT_FALSE(Negated(first));
}

TEST(BattleEndings, TheSecondAttackerLeavesAFaceDownMonsterAlone) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kTwiceNegating);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .defense = 3000},
                         {.position = POS_FACEDOWN_DEFENSE});
  board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  board.Attack(card, foe)
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(Negated(foe));
}

TEST(BattleEndings, EarthNegatesTheDestroyedAndWindGivesASecondAttack) {
  struct Case {
    Attribute beside;
    bool negated, again;
  };
  for (auto [beside, negated, again] :
       {Case{ATTRIBUTE_EARTH, true, false}, Case{ATTRIBUTE_WIND, false, true},
        Case{ATTRIBUTE_WATER, false, false}}) {
    SCOPED_TRACE(beside);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kEarthWind);
    Card other =
        board.Place(opponent, LOCATION_MZONE, {.attribute = beside, .attack = 0}, kDefending);
    Card foe = board.Place(opponent, LOCATION_MZONE,
                           {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .attack = 0});
    Play attack = board.Attack(card, foe);
    if (again) (void)attack.Trigger(card);
    attack.Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Negated(foe), negated);
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), again);  // the second attack is made at once
  }
}

// Banished and returned while the second attack's link waits, it is a new card that attacked
// nothing: it makes no second attack.
TEST(BattleEndings, TheEarthWindCardPutBackAttacksNoMore) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEarthWind);
  Card other =
      board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND, .attack = 0}, kDefending);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .attack = 0});
  board.Attack(card, foe).Trigger(card).Meanwhile([&] { BanishAndReturn(card); }).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(BattleEndings, TheEarthWindCardCountsItselfAndTheSecondAttackMayBeDeclined) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEarthWind);
  board.Affect(card, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_WIND);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .attack = 0});
  board.Attack(card, foe).Decline(card).Resolve();
  EXPECT_FALSE(board.CanAttack(card));
}

TEST(BattleEndings, WaterBesideItNegatesTheBattleOpponent) {
  struct Case {
    Plain beside;
    Lying lying;
    CardType foe_type;
    bool negated;
  };
  const Case cases[] = {
      {{.attribute = ATTRIBUTE_WATER}, {}, TYPE_EFFECT, true},
      {{.attribute = ATTRIBUTE_WATER}, {.position = POS_FACEDOWN_DEFENSE}, TYPE_EFFECT, false},
      {{.attribute = ATTRIBUTE_FIRE}, {}, TYPE_EFFECT, false},
      {{.attribute = ATTRIBUTE_WATER}, {}, TYPE_NORMAL, false},
  };
  for (const Case& row : cases) {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, kNegateWithWater);
    board.Place(me, LOCATION_MZONE, row.beside, row.lying);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.type = row.foe_type, .attack = 3000});
    board.Affect(card, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(foe, card).Resolve();
    EXPECT_EQ(Negated(foe), row.negated);
  }
}

TEST(BattleEndings, WaterBesideItNegatesNoOpponentTurnedFaceDown) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kNegateWithWater);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 3000});
  board.Affect(card, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  board.Attack(foe, card)
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, foe, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(Negated(foe));
}

// The opponent negated wherever it has gone, but not once summoned again: it is another monster.
TEST(BattleEndings, WaterBesideItNegatesAnOpponentThatLeftButNotOneThatCameBack) {
  for (bool back : {false, true}) {
    SCOPED_TRACE(back);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, kNegateWithWater);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 3000});
    board.Affect(card, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(foe, card)
        .Meanwhile([&] {
          Duel::Destroy(foe, REASON_EFFECT);
          if (back) Duel::SpecialSummon(foe, opponent, {.position = POS_FACEUP_ATTACK});
        })
        .Resolve();
    ASSERT_EQ(foe.IsOnField(), back);
    EXPECT_EQ(Negated(foe), !back);
  }
}

// Once the card itself has left its battle, a new card or gone, it battled nothing: the monster
// that the battle's records still name is left alone.
TEST(BattleEndings, NothingBefallsTheAttackerOnceTheCardLeftItsBattle) {
  struct Case {
    Passcode code;
    Location foe_ends;
  };
  const Case cases[] = {
      {kNegateWithWater, LOCATION_MZONE}, {kTwiceNegating, LOCATION_MZONE},
      {kBackToHand, LOCATION_HAND},       {kBackToDeck, LOCATION_DECK},
      {kBouncer, LOCATION_HAND},          {kFiendSlayer, LOCATION_GRAVE},
  };
  const WhileItWaits befalls[] = {
      kBanishedAndReturned,
      {"sent to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }},
  };
  for (const Case& row : cases) {
    for (const WhileItWaits* way :
         {static_cast<const WhileItWaits*>(nullptr), &befalls[0], &befalls[1]}) {
      SCOPED_TRACE(testing::Message() << row.code << " " << (way ? way->what : "stays"));
      Board board({.turn_player = opponent});
      Card card = board.Place(me, LOCATION_MZONE, row.code, kDefending);
      board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
      Card foe = board.Place(opponent, LOCATION_MZONE,
                             {.type = TYPE_EFFECT, .race = RACE_FIEND, .attack = 0});
      board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
      board.Affect(card, EFFECT_INDESTRUCTABLE_BATTLE, 1);
      board.Attack(foe, card)
          .Meanwhile([&] {
            if (way) way->befalls(card);
          })
          .Resolve();
      EXPECT_TRUE(foe.IsLocation(way ? LOCATION_MZONE : row.foe_ends));
      EXPECT_EQ(Negated(foe), !way && row.foe_ends == LOCATION_MZONE);
    }
  }
}

// The countdown marks the attacker still in the battle, and asks nothing of where its own card
// has gone while its link waits: the count runs without it.
TEST(BattleEndings, TheCountdownMarksTheAttackerWhereverItsCardWentWhileItsLinkWaits) {
  const WhileItWaits befalls[] = {
      kBanishedAndReturned,
      {"sent to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }},
  };
  for (const WhileItWaits& way : befalls) {
    SCOPED_TRACE(way.what);
    Board board({.turn_player = opponent});
    Card countdown = board.Place(me, LOCATION_MZONE, kCountdown, kDefending);
    board.Affect(countdown, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    Card marked = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Attack(marked, countdown).Meanwhile([&] { way.befalls(countdown); }).Resolve();
    EXPECT_TRUE(marked.IsHasEffect(kCountdown));
  }
}

TEST(BattleEndings, ALowWaterMonsterMayBeDestroyedInstead) {
  struct Case {
    Plain beside;
    bool yes, replaced;
  };
  const Case cases[] = {
      {{.attribute = ATTRIBUTE_WATER, .level = 3}, true, true},
      {{.attribute = ATTRIBUTE_WATER, .level = 3}, false, false},
      {{.attribute = ATTRIBUTE_WATER, .level = 4}, false, false},
      {{.attribute = ATTRIBUTE_FIRE, .level = 3}, false, false},
  };
  for (const Case& row : cases) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kNegateWithWater);
    Card beside = board.Place(me, LOCATION_MZONE, row.beside);
    bool asked = row.yes || row.replaced ||
                 (row.beside.level == 3 && row.beside.attribute == ATTRIBUTE_WATER);
    Play destroy = board.Destroy(opponent, card);
    if (asked) (void)(row.yes ? destroy.By(me).Yes() : destroy.By(me).No());
    destroy.Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_MZONE), row.replaced);
    EXPECT_EQ(beside.IsLocation(LOCATION_GRAVE), row.replaced);
  }
}

// Destroyed by the battle it answers, the card still acted in it: at the end of the Damage Step,
// sent to the Graveyard, it is still the card the battle left, and after damage calculation it is
// still in the battle.
TEST(BattleEndings, ACardDestroyedByItsBattleStillAnswersIt) {
  struct Case {
    Passcode code;
    Location foe_ends;
  };
  const Case cases[] = {
      {kBouncer, LOCATION_HAND},        {kFiendSlayer, LOCATION_GRAVE},
      {kBackToHand, LOCATION_HAND},     {kNegateWithWater, LOCATION_MZONE},
      {kTwiceNegating, LOCATION_MZONE},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.code);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, row.code);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    Card foe = board.Place(opponent, LOCATION_MZONE,
                           {.type = TYPE_EFFECT, .race = RACE_FIEND, .attack = 3000});
    board.Attack(foe, card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(foe.IsLocation(row.foe_ends));
    EXPECT_EQ(Negated(foe), row.foe_ends == LOCATION_MZONE);
  }
}

// Banished and returned after damage calculation, before the end of the Damage Step, the card is a
// new card that battled nothing, though the battle's records still name it: the attacker stays.
TEST(BattleEndings, ACardThatCameBackBeforeTheEndOfTheDamageStepBattledNothing) {
  for (Passcode code : {kBouncer, kFiendSlayer, kBackToDeck}) {
    SCOPED_TRACE(code);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, code, kDefending);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FIEND, .attack = 0});
    board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_BATTLED)
        .SetOperation([card](const Call&) { BanishAndReturn(card); })
        .RegisterFor(opponent);
    board.Attack(foe, card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE));
  }
}

}  // namespace
