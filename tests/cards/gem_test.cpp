#include "board.h"

namespace {

constexpr Passcode kSearcher = 27004302, kReviver = 19163116, kWall = 19019586;
constexpr Passcode kBouncer = 13108445, kPartner = 27126980;

const Plain kKnight = {.type = TYPE_EFFECT, .setcodes = {SET_GEM_KNIGHT}};

TEST(Gem, TheNormalSummonSearchesOnlyAGemKnightMonster) {
  struct Row {
    Plain card;
    bool found;
  };
  for (auto [card, found] :
       {Row{kKnight, true}, Row{{.type = TYPE_SPELL, .setcodes = {SET_GEM_KNIGHT}}, false},
        Row{{.type = TYPE_EFFECT, .setcodes = {SET_GEM}}, false}}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card wanted = board.Place(me, LOCATION_DECK, card);
    if (!found) {
      board.Summon(searcher).NeverOffering(searcher).Resolve();
      EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
      continue;
    }
    board.Summon(searcher).Trigger(searcher).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(wanted, opponent));
  }
}

TEST(Gem, TheSearchIsOptionalAndFollowsOnlyANormalSummon) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kKnight);
  board.Summon(first).Decline(first).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(Gem, TheOpponentsSearcherTakesFromTheOpponentsDeck) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  Card mine = board.Place(me, LOCATION_DECK, kKnight);
  Card theirs = board.Place(opponent, LOCATION_DECK, kKnight);
  board.Summon(searcher).Trigger(searcher).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
}

static void Discard(Board& board, Card card) {
  board.Do(me, [card](const Call&) { Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD); })
      .Trigger(card)
      .Resolve();
}

TEST(Gem, FromTheHandTheReviverBringsBackALowLevelNormalMonster) {
  struct Row {
    Plain monster;
    bool revived;
  };
  for (auto [monster, revived] :
       {Row{{.level = 4}, true}, Row{{.level = 5}, false}, Row{{.type = TYPE_EFFECT}, false}}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_HAND, kReviver);
    Card target = board.Place(me, LOCATION_GRAVE, monster);
    if (!revived) {
      board.Do(me, [reviver](const Call&) { Duel::SendtoGrave(reviver, REASON_EFFECT); })
          .NeverOffering(reviver)
          .Resolve();
      continue;
    }
    Discard(board, reviver);
    EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
  }
}

TEST(Gem, TheReviverAnswersNothingButTheHand) {
  for (Location from : {LOCATION_MZONE, LOCATION_DECK}) {
    Board board;
    Card reviver = board.Place(me, from, kReviver);
    board.Place(me, LOCATION_GRAVE, Plain{});
    board.Do(me, [reviver](const Call&) { Duel::SendtoGrave(reviver, REASON_EFFECT); })
        .NeverOffering(reviver)
        .Resolve();
    EXPECT_TRUE(reviver.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Gem, TheRevivalStopsWithoutAZoneOrWithoutItsTarget) {
  for (bool zone_taken : {true, false}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_HAND, kReviver);
    Card target = board.Place(me, LOCATION_GRAVE, Plain{});
    board.Do(me, [reviver](const Call&) { Duel::SendtoGrave(reviver, REASON_EFFECT); })
        .Trigger(reviver)
        .Meanwhile([&] {
          if (zone_taken) {
            board.Fill(me, LOCATION_MZONE, 5);
          } else {
            Duel::Remove(target, POS_FACEUP, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_FALSE(target.IsLocation(LOCATION_MZONE));
  }
}

TEST(Gem, TheWallReturnsToTheHandOnlyFaceUp) {
  for (bool flipped : {false, true}) {
    Board board;
    Card wall = board.Place(me, LOCATION_MZONE, kWall);
    board.Activate(wall)
        .Meanwhile([&] {
          if (flipped) Duel::ChangePosition(wall, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(wall.IsLocation(LOCATION_HAND), !flipped);
  }
}

TEST(Gem, TheWallGainsDefenseOncePerDamageCalculationForANormalMonster) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
  Card first = board.Place(me, LOCATION_HAND, Plain{});
  Card second = board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_HAND, kKnight);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(attacker, wall).Respond(wall).Choose(first).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));  // 2800 DEF against 2500 ATK
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 7700);
  EXPECT_EQ(wall.GetDefense(), 1800);
}

TEST(Gem, WithoutANormalMonsterInHandTheWallGainsNothing) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_HAND, kKnight);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(attacker, wall).NeverOffering(wall).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_GRAVE));
}

TEST(Gem, TheBouncerLeavesTheExtraDeckOnlyByFusionOrIgnoringConditions) {
  for (bool ignore : {false, true}) {
    Board board;
    Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
    board.SummonByEffect(bouncer, {.ignore_conditions = ignore, .ignore_revive_limit = true})
        .Resolve();
    EXPECT_EQ(bouncer.IsLocation(LOCATION_MZONE), ignore);
  }
}

TEST(Gem, TheBouncerIsFusedFromItsPartnerAndAGemKnight) {
  for (bool knight : {true, false}) {
    Board board;
    Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
    board.Place(me, LOCATION_HAND, kPartner);
    board.Place(me, LOCATION_HAND, knight ? kKnight : Plain{.type = TYPE_EFFECT});
    bool summoned = false;
    board
        .Do(me,
            [&summoned](const Call& call) {
              Card c = Duel::GetFirstMatchingCard(Own(call.tp, LOCATION_EXTRA));
              Group pool =
                  Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND).Where(&Card::IsMonster));
              summoned = c.CheckFusionMaterial(pool, {.player = call.tp});
            })
        .Resolve();
    EXPECT_EQ(summoned, knight);
    EXPECT_TRUE(bouncer.IsLocation(LOCATION_EXTRA));
  }
}

TEST(Gem, LeavingTheFieldTheBouncerReturnsAnOpponentsCard) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, bouncer).Forced(bouncer).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

TEST(Gem, TheBouncersTriggerIsForcedEvenWithNothingToReturn) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  board.Destroy(opponent, bouncer).Forced(bouncer).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_GRAVE));
  Card discarded = board.Place(me, LOCATION_HAND, kBouncer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Do(me, [discarded](const Call&) { Duel::SendtoGrave(discarded, REASON_EFFECT); })
      .NeverOffering(discarded)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

TEST(Gem, TheBouncerTurnsToDefenseAfterAttacking) {
  for (bool attacks : {true, false}) {
    Board board;
    Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
    if (attacks) {
      board.Attack(bouncer).Resolve();
    } else {
      board.ToBattlePhase().Resolve();
    }
    board.ToMainPhase2().Resolve();
    EXPECT_EQ(bouncer.IsDefensePos(), attacks);
  }
}

}  // namespace
