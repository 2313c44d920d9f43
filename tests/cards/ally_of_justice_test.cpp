#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCounter = 19204398, kBanisher = 22371016, kFighter = 25771826,
                   kSlayer = 26593852;
const Plain kLight = {.attribute = ATTRIBUTE_LIGHT, .attack = 500};

TEST(AllyOfJustice, TheSynchroCountsTheLightCardsInItsOpponentsGraveyard) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kCounter);
  board.Fill(opponent, LOCATION_GRAVE, 2, kLight);
  board.Place(opponent, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.Fill(me, LOCATION_GRAVE, 3, kLight);
  EXPECT_EQ(synchro.GetAttack(), 2400 + 400);
  board.Do(opponent, [&](const Call&) { Duel::GetControl(synchro, opponent); }).Resolve();
  EXPECT_EQ(synchro.GetAttack(), 2400 + 600);
}

TEST(AllyOfJustice, TheBanisherRemovesALightBattleOpponentWhoeverAttacked) {
  struct Case {
    bool attacks;
    Attribute attribute;
    bool banished;
  };
  for (auto [attacks, attribute, banished] :
       {Case{true, ATTRIBUTE_LIGHT, true}, Case{false, ATTRIBUTE_LIGHT, true},
        Case{true, ATTRIBUTE_DARK, false}}) {
    SCOPED_TRACE(testing::Message() << attacks << " " << attribute);
    Board board({.turn_player = attacks ? me : opponent});
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher,
                                {.position = attacks ? POS_FACEUP_ATTACK : POS_FACEUP_DEFENSE});
    Card other = board.Place(opponent, LOCATION_MZONE,
                             {.attribute = attribute, .attack = 500, .defense = 3000});
    if (attacks) {
      board.Attack(banisher, other).Resolve();
    } else {
      board.Attack(other, banisher).Resolve();
    }
    EXPECT_EQ(other.IsLocation(LOCATION_REMOVED), banished);
  }
}

// Destroyed by the LIGHT monster it attacked, the banisher is still in the battle after damage
// calculation, and banishes it.
TEST(AllyOfJustice, TheBanisherDestroyedByItsBattleStillBanishes) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card other =
      board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .attack = 3000});
  board.Attack(banisher, other).Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
}

TEST(AllyOfJustice, TheBanisherLetsAMonsterGoThatLeftTheBattle) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card other =
      board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .defense = 3000});
  board.Attack(banisher, other)
      .Forced(banisher)
      .Meanwhile([&] { Duel::SendtoHand(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

// The banisher itself banished and returned, or sent to the hand, while its link waits: it has left
// the battle, and the LIGHT monster it fought stays.
TEST(AllyOfJustice, TheBanisherThatLeftTheBattleBanishesNothing) {
  constexpr WhileItWaits kSentToTheHand = {
      "sent to the hand", [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); }};
  for (const WhileItWaits& meanwhile : {kBanishedAndReturned, kSentToTheHand}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
    Card other =
        board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .defense = 3000});
    board.Affect(other, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(banisher, other)
        .Forced(banisher)
        .Meanwhile([&] { meanwhile.befalls(banisher); })
        .Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  }
}

// Banished and returned by an earlier link's cost before its trigger is placed, under rules where
// the trigger follows it, the banisher battled nothing: its trigger is not activated.
TEST(AllyOfJustice, TheBanisherThatCameBackANewCardIsNotActivated) {
  Board board({.mode = DUEL_MODE_MR4});
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card other =
      board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .defense = 3000});
  board.Affect(other, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  Card mover = board.Place(me, LOCATION_MZONE);
  BanishesAndReturnsOnceOn(mover, EVENT_BATTLED, banisher);
  board.Attack(banisher, other).Forced(mover).NeverOffering(banisher).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(AllyOfJustice, TheFighterGainsInTheDamageStepAgainstALightMonster) {
  struct Case {
    bool attacks;
    Attribute attribute;
    bool fighter_wins;
  };
  for (auto [attacks, attribute, fighter_wins] :
       {Case{true, ATTRIBUTE_LIGHT, true}, Case{false, ATTRIBUTE_LIGHT, true},
        Case{true, ATTRIBUTE_DARK, false}}) {
    SCOPED_TRACE(testing::Message() << attacks << " " << attribute);
    Board board({.turn_player = attacks ? me : opponent});
    Card fighter = board.Place(me, LOCATION_MZONE, kFighter);
    Card other = board.Place(opponent, LOCATION_MZONE, {.attribute = attribute, .attack = 1300});
    EXPECT_EQ(fighter.GetAttack(), 1200);
    if (attacks) {
      board.Attack(fighter, other).Resolve();
    } else {
      board.Attack(other, fighter).Resolve();
    }
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), fighter_wins);
    EXPECT_EQ(fighter.IsLocation(LOCATION_GRAVE), !fighter_wins);
    EXPECT_EQ(Duel::GetLP(fighter_wins ? opponent : me), 8000 - 100);
  }
}

// In the Damage Step, the LIGHT monster is banished, or the fighter itself is banished and put
// back: the battle's records still name both, but the fighter no longer battles the LIGHT monster
// (the one that came back is a new card, in no battle), and gains nothing.
TEST(AllyOfJustice, TheFighterGainsNothingOnceEitherMonsterLeftTheBattle) {
  for (bool attacks : {true, false}) {
    for (bool fighter_leaves : {false, true}) {
      SCOPED_TRACE(testing::Message() << attacks << " " << fighter_leaves);
      Board board({.turn_player = attacks ? me : opponent});
      Card fighter = board.Place(me, LOCATION_MZONE, kFighter);
      Card other = board.Place(opponent, LOCATION_MZONE, kLight);
      Card quick = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
      int during = 0, after = 0;
      Play play = attacks ? board.Attack(fighter, other) : board.Attack(other, fighter);
      play.By(me)
          .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE; }, quick)
          .Meanwhile([&] {
            during = fighter.GetAttack();
            if (fighter_leaves) {
              BanishAndReturn(fighter);
            } else {
              Duel::Remove(other, POS_FACEUP, REASON_EFFECT);
            }
            after = fighter.GetAttack();
          })
          .Resolve();
      EXPECT_EQ(during, 1200 + 200);
      EXPECT_EQ(after, 1200);
    }
  }
}

TEST(AllyOfJustice, TheSlayerDestroysAFaceUpBattleOpponentThatIsNotDark) {
  struct Case {
    bool attacks;
    Attribute attribute;
    Position position;
    bool destroyed;
  };
  const Case cases[] = {{true, ATTRIBUTE_LIGHT, POS_FACEUP_DEFENSE, true},
                        {false, ATTRIBUTE_FIRE, POS_FACEUP_ATTACK, true},
                        {true, ATTRIBUTE_DARK, POS_FACEUP_DEFENSE, false},
                        {true, ATTRIBUTE_LIGHT, POS_FACEDOWN_DEFENSE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attacks << " " << c.attribute);
    Board board({.turn_player = c.attacks ? me : opponent});
    Card slayer = board.Place(me, LOCATION_MZONE, kSlayer);
    Card other = board.Place(opponent, LOCATION_MZONE,
                             {.attribute = c.attribute, .attack = 100, .defense = 3000},
                             {.position = c.position});
    if (c.attacks) {
      board.Attack(slayer, other).Resolve();
    } else {
      board.Attack(other, slayer).Resolve();
    }
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), c.destroyed);
  }
}

// While the destruction waits, the battle opponent is turned face-down and up again, or taken: it
// is still in the battle and destroyed. Banished and returned, it is a new card outside the
// battle; the Slayer banished and returned, or sent to the Graveyard, is a new card too, which
// battles nothing: either way nothing is destroyed.
TEST(AllyOfJustice, TheSlayerDestroysOnlyWhileBothAreStillInTheBattle) {
  constexpr WhileItWaits kSentToTheGraveyard = {
      "sent to the Graveyard", [](Card card) { Duel::SendtoGrave(card, REASON_EFFECT); }};
  struct Case {
    WhileItWaits meanwhile;
    bool to_the_slayer;
    bool destroyed;
  };
  for (Case row : {Case{kTurnedFaceDownAndUp, false, true},
                   {kTaken, false, true},
                   {kBanishedAndReturned, false, false},
                   {kBanishedAndReturned, true, false},
                   {kSentToTheGraveyard, true, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    SCOPED_TRACE(row.to_the_slayer ? "the Slayer" : "its battle opponent");
    Board board;
    Card slayer = board.Place(me, LOCATION_MZONE, kSlayer);
    Card other = board.Place(opponent, LOCATION_MZONE,
                             {.attribute = ATTRIBUTE_LIGHT, .attack = 100, .defense = 3000},
                             {.position = POS_FACEUP_DEFENSE});
    board.Attack(slayer, other)
        .Forced(slayer)
        .Meanwhile([&] { row.meanwhile.befalls(row.to_the_slayer ? slayer : other); })
        .Resolve();
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE) && other.IsReason(REASON_EFFECT), row.destroyed);
  }
}

}  // namespace
