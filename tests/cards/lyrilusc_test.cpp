#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSinger = 10182251, kXyz = 19369609;

const Plain kLyrilusc = {.type = TYPE_MONSTER | TYPE_EFFECT,
                         .setcodes = {SET_LYRILUSC},
                         .attribute = ATTRIBUTE_WIND,
                         .level = 1};

TEST(Lyrilusc, TheSingerSummonsItselfWithALyriluscAndKeepsToXyzFromTheExtraDeck) {
  Board board;
  Card singer = board.Place(me, LOCATION_HAND, kSinger);
  Card partner = board.Place(me, LOCATION_GRAVE, kLyrilusc);
  board.Place(me, LOCATION_GRAVE, {.level = 1});
  board.Activate(singer).Offering({partner}).Choose({partner}).Resolve();
  EXPECT_TRUE(singer.IsLocation(LOCATION_MZONE) && partner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(singer.IsControler(me) && partner.IsControler(me));
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_XYZ});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, xyz));
  EXPECT_TRUE(fusion.IsHasEffect(CARD_CLOCK_LIZARD) && !xyz.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {})));
  board.Place(me, LOCATION_GRAVE, kLyrilusc);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSinger)));
}

// The lock comes even when the summon does not happen.
TEST(Lyrilusc, TheSingerLocksEvenWithoutItsSummon) {
  Board board;
  Card singer = board.Place(me, LOCATION_HAND, kSinger);
  Card partner = board.Place(me, LOCATION_GRAVE, kLyrilusc);
  board.Activate(singer)
      .Choose({partner})
      .Meanwhile([&] { Duel::Remove(partner, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(singer.IsLocation(LOCATION_HAND));
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_SYNCHRO});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, synchro));
  // Nor is the partner summoned alone once the singer has left the hand.
  Board left;
  Card gone = left.Place(me, LOCATION_HAND, kSinger);
  Card stays = left.Place(me, LOCATION_GRAVE, kLyrilusc);
  left.Activate(gone)
      .Choose({stays})
      .Meanwhile([&] { Duel::SendtoGrave(gone, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_GRAVE));
}

// The summon of the two is declared from the hand and the Graveyard, and asks again at resolution
// for two free zones and a player who may summon several at once.
TEST(Lyrilusc, TheSingerDeclaresBothAndChecksItsZonesAgainAtResolution) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card singer = board.Place(me, LOCATION_HAND, kSinger);
    Card partner = board.Place(me, LOCATION_GRAVE, kLyrilusc);
    board.Activate(singer)
        .Choose({partner})
        .Inspect([&] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
          ASSERT_TRUE(info.has_value());
          EXPECT_TRUE(info->cards.Equal(Group::FromCards({singer, partner})));
          EXPECT_EQ(info->count, 2);
          EXPECT_EQ(info->places(), LOCATION_HAND | LOCATION_GRAVE);
        })
        .Meanwhile([&] {
          if (one_at_a_time) {
            board.Affect(me, CARD_BLUEEYES_SPIRIT);
          } else {
            board.Fill(me, LOCATION_MZONE, 4, {});
          }
        })
        .Resolve();
    EXPECT_TRUE(singer.IsLocation(LOCATION_HAND) && partner.IsLocation(LOCATION_GRAVE));
  }
}

// It needs two free zones and a player who may summon several at once.
TEST(Lyrilusc, TheSingerNeedsTwoFreeZones) {
  Board board;
  Card singer = board.Place(me, LOCATION_HAND, kSinger);
  board.Place(me, LOCATION_GRAVE, kLyrilusc);
  board.Fill(me, LOCATION_MZONE, 4, {});
  EXPECT_FALSE(board.CanActivate(singer));

  Board one_at_a_time;
  Card other = one_at_a_time.Place(me, LOCATION_HAND, kSinger);
  one_at_a_time.Place(me, LOCATION_GRAVE, kLyrilusc);
  one_at_a_time.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(one_at_a_time.CanActivate(other));
}

// Its player must be able to Special Summon the singer itself, not only the partner.
TEST(Lyrilusc, TheSingerMustItselfBeSummonable) {
  Board board;
  Card singer = board.Place(me, LOCATION_HAND, kSinger);
  board.Place(me, LOCATION_GRAVE, kLyrilusc);
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return c.IsCode(kSinger);
  });
  EXPECT_FALSE(board.CanActivate(singer));
}

// Only as material from the field for a WIND Xyz Monster.
TEST(Lyrilusc, TheSingerStrengthensAWindXyzItIsMaterialFor) {
  for (Attribute attribute : {ATTRIBUTE_WIND, ATTRIBUTE_FIRE}) {
    Board board;
    Card xyz = board.Place(
        me, LOCATION_EXTRA,
        {.type = TYPE_MONSTER | TYPE_XYZ, .attribute = attribute, .level = 1, .attack = 1000});
    Xyz::AddProcedure(xyz, {.level = 1, .count = 2});
    Card singer = board.Place(me, LOCATION_MZONE, kSinger);
    Card other = board.Place(me, LOCATION_MZONE, {.level = 1});
    board.SpecialSummon(xyz).Choose({singer, other}).Resolve();
    bool wind = attribute == ATTRIBUTE_WIND;
    EXPECT_EQ(xyz.GetAttack(), wind ? 1200 : 1000);
    EXPECT_EQ(xyz.IsType(TYPE_EFFECT), wind);
    EXPECT_EQ(bool(xyz.IsHasEffect(EFFECT_CANNOT_CHANGE_CONTROL)), wind);
  }
  Board board;
  Card xyz =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_MONSTER | TYPE_XYZ, .attribute = ATTRIBUTE_WIND, .attack = 1000});
  Card singer = board.Place(me, LOCATION_HAND, kSinger);
  board.Do(me, [&](const Call&) { Duel::Overlay(xyz, singer); }).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1000);
}

TEST(Lyrilusc, TheXyzGainsForItsMaterialsAndSendsBackASpellTrap) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card detached = board.Attach(xyz, Plain{.level = 1});
  for (int i = 0; i < 2; ++i) board.Attach(xyz, Plain{.level = 1});
  EXPECT_EQ(xyz.GetAttack(), 1500);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Activate(xyz, 0).Choose({detached}).Offering({spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK) && spell.IsControler(opponent));
  EXPECT_EQ(xyz.GetAttack(), 1000);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(xyz, 0));
}

// Detaching all 3 as my other monster battles: it gains 900, the Xyz's own bonus drops to 0.
TEST(Lyrilusc, TheXyzGivesItsMaterialsToABattlingMonster) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Group materials;
  for (int i = 0; i < 3; ++i) materials.AddCard(board.Attach(xyz, Plain{.level = 1}));
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker, mine).Trigger(xyz).Choose(materials).Resolve();
  EXPECT_EQ(mine.GetAttack(), 1900);
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(xyz.GetAttack(), 0);
  // Its own battle is not answered.
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attach(xyz, Plain{.level = 1});
  board.Attack(second, xyz).NeverOffering(xyz).Resolve();
}

// While its link waits, my battling monster is turned face-down and back (still in the battle and
// mine, it gains), banished and returned (a new card, out of the battle) or taken (no longer mine).
TEST(Lyrilusc, TheXyzGivesOnlyToMyMonsterStillInTheBattle) {
  struct Case {
    Disturbance way;
    int gain;
  };
  for (auto [way, gain] : {Case{Disturbance::kTurnedAndBack, 300},
                           {Disturbance::kPutBack, 0},
                           {Disturbance::kTaken, 0}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Card material = board.Attach(xyz, Plain{.level = 1});
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Attack(attacker, mine)
        .Trigger(xyz)
        .Choose({material})
        .Meanwhile([&] { Undergo(mine, way); })
        .Resolve();
    EXPECT_EQ(mine.GetAttack(), 1000 + gain);
  }
}

}  // namespace
