/*
 * Runs small scripted duels for spells and traps that banish cards, checking when each may be
 * activated, what it takes, and whether and when that comes back. Several tests turn on a card's
 * having moved: one that leaves the banished pile and is banished again ends in the same place but
 * is no longer tied to the effect that first took it. EndTurn steps the duel through the return
 * points, so the number of turn ends before a check is part of what is tested.
 */
#include "board.h"

namespace {

bool Banished(Card c) { return c.IsLocation(LOCATION_REMOVED); }

TEST(BanishingSpells, EveryOpposingMachineMustBeAbleToGo) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 18895832);
  EXPECT_FALSE(board.CanActivate(spell));
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card set = board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE},
                         {.position = POS_FACEDOWN_DEFENSE});
  Card fielded = board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card buried = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_MACHINE});
  // One machine that cannot be banished is enough to stop the activation: with the anchor on this
  // card the spell is refused, though fielded could go.
  Effect anchor = board.Affect(buried, EFFECT_CANNOT_REMOVE);
  EXPECT_FALSE(board.CanActivate(spell));
  anchor.Reset();
  board.Activate(spell).Resolve();
  EXPECT_TRUE(Banished(fielded) && Banished(buried));
  EXPECT_TRUE(mine.IsOnField() && set.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(BanishingSpells, TheZoneIsKeptForTheMonstersReturn) {
  for (auto [location, sequence] : {std::pair{LOCATION_MZONE, 3}, {LOCATION_EMZONE, 1}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 22959079);
    Card monster = board.Place(me, location, {.type = TYPE_FUSION},
                               {.position = POS_FACEUP_DEFENSE, .sequence = sequence});
    int zone = monster.GetSequence();
    board.Activate(spell).Resolve();
    EXPECT_FALSE(Duel::CheckLocation(me, LOCATION_MZONE, zone));
    board.EndTurn().Resolve();
    EXPECT_TRUE(Banished(monster));
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsOnField() && monster.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_EQ(monster.GetSequence(), zone);
    // Banished again by something else, the monster must not take its zone with it, so the lock
    // has to end at the return.
    board.Banish(me, monster).Resolve();
    EXPECT_TRUE(Duel::CheckLocation(me, LOCATION_MZONE, zone));
  }
}

// Brought back by the opponent and banished once more by another effect, the monster is another
// card to the spell, which neither returns it nor locks its zone.
TEST(BanishingSpells, AMonsterThatCameBackIsNoLongerTheSpells) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 22959079);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(spell).Resolve();
  board.EndTurn().Resolve();
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(monster, opponent); }).Resolve();
  board
      .Do(opponent,
          [&](const Call&) { Duel::Remove(monster, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); })
      .Resolve();
  // All five of my zones are free although the monster is banished, so the lock ended when it came
  // back.
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 5);
  board.EndTurn().Resolve();
  EXPECT_TRUE(Banished(monster));
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 5);
}

TEST(BanishingSpells, TheLockFollowsAStolenMonsterAndEndsWithItsBanishment) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 22959079);
  Card monster = board.Place(me, LOCATION_MZONE);
  // The monster changes sides before the spell resolves, so the lock falls on the opponent's row:
  // one of its five zones is closed and mine are all open.
  board.Activate(spell).Meanwhile([&] { Duel::GetControl(monster, opponent); }).Resolve();
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 5);
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_MZONE), 4);
  board.SendToHand(me, monster).Resolve();
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_MZONE), 5);
}

TEST(BanishingSpells, TheBanishedNameIsNegatedEverywhereForTwoTurns) {
  const Plain kNamesake = {.code = 77, .type = TYPE_EFFECT};
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 24224830);
  Card buried = board.Place(opponent, LOCATION_GRAVE, kNamesake);
  Card fielded = board.Place(me, LOCATION_MZONE, kNamesake);
  Card stranger = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card held = board.Place(me, LOCATION_HAND, kNamesake);
  // Gives the card in hand something to do, so that negation outside the field can be seen as
  // missing damage.
  Ignition(held, LOCATION_HAND).Does(action::DamageOpponent(100)).Register();
  board.Activate(spell).Resolve();
  EXPECT_TRUE(Banished(buried));
  board.Activate(held).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // Turn one is mine and this starts the opponent's, where the name is still negated; the next
  // turn end lifts it, so the second activation deals 100 and leaves 7900.
  board.EndTurn().Resolve();
  EXPECT_TRUE(fielded.IsDisabled());
  EXPECT_FALSE(stranger.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_FALSE(fielded.IsDisabled());
  board.Activate(held).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7900);
}

TEST(BanishingSpells, OnlyThePlainTrapReachesAShieldedGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 24224830);
  Card trap = board.Place(me, LOCATION_SZONE, 24623598);
  Card monster = board.Place(opponent, LOCATION_GRAVE);
  Card spent = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_GRAVE);
  board.Affect(opponent, kBanishFromFieldInstead);
  EXPECT_FALSE(board.CanActivate(spell));
  board.Activate(trap).Offering({monster, spent}).Choose(monster).Resolve();
  EXPECT_TRUE(Banished(monster));
}

// It comes back in the End Phase of the next turn, or, when that turn is skipped whole, in that of
// the turn after it.
TEST(BanishingSpells, TheStrongMonsterReturnsAfterTheNextTurn) {
  for (bool skipped : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 24662957);
    board.Place(me, LOCATION_DECK, 50078509);
    board.Place(opponent, LOCATION_MZONE, {.attack = 1999});
    Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (skipped) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    board.Activate(trap).Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(Banished(monster)) << skipped;
    EXPECT_EQ(Duel::IsTurnPlayer(me), skipped);
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsOnField()) << skipped;
    EXPECT_TRUE(monster.IsControler(opponent)) << skipped;
  }
}

TEST(BanishingSpells, TheDragonCountsAtActivationForTheSet) {
  for (bool by_listing : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 24662957);
    // The two passes vary two things at once: where the companion is taken from, and whether the
    // dragon qualifies by its own code or by a name it lists.
    Card companion = board.Place(me, by_listing ? LOCATION_GRAVE : LOCATION_DECK, 50078509);
    Card dragon =
        board.Place(me, LOCATION_MZONE,
                    {.code = by_listing ? 77 : CARD_RED_DRAGON_ARCHFIEND, .type = TYPE_SYNCHRO});
    if (by_listing) dragon.GetMetatable().listed_names = {CARD_RED_DRAGON_ARCHFIEND};
    board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The dragon is gone before the trap resolves, yet the set is still offered, so its presence
    // was noted at activation.
    board.Activate(trap).Meanwhile([&] { Duel::Destroy(dragon, REASON_EFFECT); }).Yes().Resolve();
    EXPECT_TRUE(companion.IsLocation(LOCATION_SZONE) && companion.IsFacedown());
    EXPECT_TRUE(companion.IsControler(me));
  }
}

TEST(BanishingSpells, TheTripleAddsUpToTheCardsInPlayWithOneRank) {
  struct Case {
    int cards, first_rank, second_rank;
    bool offered;
  };
  for (auto [cards, first, second, offered] :
       {Case{14, 4, 4, true}, {13, 4, 4, false}, {15, 4, 4, false}, {14, 3, 5, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 25096909);
    // Six cards here, cards - 7 for the opponent and the trap itself give the total, for example 6
    // + 7 + 1 = 14. That equals 4 + 4 + 6 for two Rank 4 monsters and the Fusion.
    board.Fill(me, LOCATION_HAND, 6);
    board.Fill(opponent, LOCATION_HAND, cards - 7);
    board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_XYZ, .level = first});
    // In the last case 3 + 5 + 6 would also make 14, but the ranks differ; equal ranks give only
    // 12 or 16.
    board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_XYZ, .level = second});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 6});
    EXPECT_EQ(board.CanActivate(trap), offered) << cards << " cards, Rank " << first;
  }
}

TEST(BanishingSpells, AMatchingPairGoesBackAndBanishesTheOpposingField) {
  for (int level : {3, 4}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 25096909);
    // The four cards in play, this one, the trap and the two opposing ones, match the triple's 1 +
    // 1 + 2.
    board.Place(me, LOCATION_HAND);
    Group xyz = board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_XYZ, .level = 1});
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 2});
    Card monster = board.Place(opponent, LOCATION_MZONE, {.level = level});
    Card set =
        board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    // Once banished, an Xyz and the Fusion add up to 1 + 2 = 3, the level of the face-up monster
    // in one case only. At level 4 no pair fits and nothing is asked.
    bool matches = level == 3;
    Play play = board.Activate(trap).Choose(xyz + fusion);
    (matches ? play.Yes().Choose({xyz[0], fusion}) : play).Resolve();
    EXPECT_TRUE(Banished(xyz[1]));
    EXPECT_EQ(fusion.GetLocation(), matches ? LOCATION_EXTRA : LOCATION_REMOVED);
    EXPECT_EQ(Banished(monster), matches);
    EXPECT_EQ(Banished(set), matches);
  }
}

// A banishment of 40 Fusion and Xyz monsters, one face-down, and the opponent's face-up Level 12
// and face-down Level 9 monsters: to a Rank 8 Xyz only the Level 4 Fusion makes a pair, not the
// Level 1.
TEST(BanishingSpells, ThePairThatGoesBackIsFoundInAFullBanishment) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 25096909);
  board.Fill(me, LOCATION_HAND, 3);
  Group triple = board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_XYZ, .level = 2});
  triple.AddCard(board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 2}));
  Card monster = board.Place(opponent, LOCATION_MZONE, {.level = 12});
  board.Place(opponent, LOCATION_MZONE, {.level = 9}, {.position = POS_FACEDOWN_DEFENSE});
  constexpr int kFusionLevels[] = {1, 2, 3, 6};
  // The 34 cards made here never reach 12 as a pair, since their highest is 5 + 6 = 11; with the
  // three below and the triple they make 40.
  for (int i = 0; i < 17; ++i) {
    board.Place(me, LOCATION_REMOVED, {.type = TYPE_FUSION, .level = kFusionLevels[i % 4]});
    board.Place(me, LOCATION_REMOVED, {.type = TYPE_XYZ, .level = 1 + i % 5});
  }
  Card rank8 = board.Place(me, LOCATION_REMOVED, {.type = TYPE_XYZ, .level = 8});
  Card fusion4 = board.Place(me, LOCATION_REMOVED, {.type = TYPE_FUSION, .level = 4});
  // Face-down, so it must not count: 10 with a Level 2 Fusion would also give 12.
  board.Fill(me, LOCATION_REMOVED, 1, {.type = TYPE_XYZ, .level = 10}, {.position = POS_FACEDOWN});
  board.Activate(trap)
      .Choose(triple)
      .Yes()
      .Choose({rank8})
      .Offering({fusion4})
      .Choose({fusion4})
      .Resolve();
  EXPECT_TRUE(rank8.IsLocation(LOCATION_EXTRA) && fusion4.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(Banished(monster));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
}

TEST(BanishingSpells, OnlyAMonsterThatStayedBanishedReturnsInTheEndPhase) {
  for (bool moved : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 28234578);
    Card copy = board.Place(me, LOCATION_HAND, 28234578);
    Card monster = board.Fill(opponent, LOCATION_MZONE, 2)[0];
    board.Activate(spell).Choose(monster).Resolve();
    EXPECT_TRUE(Banished(monster));
    // A second monster is left to target, so this refusal comes from a limit shared by the copies.
    EXPECT_FALSE(board.CanActivate(copy));
    // Ends with the card banished once more and flagged temporary; only the trip to the field
    // differs, and it breaks the tie to the spell.
    auto banish_anew = [&](const Call&) {
      Duel::ReturnToField(monster);
      Duel::Remove(monster, POS_NONE, REASON_EFFECT | REASON_TEMPORARY);
    };
    if (moved) board.Do(me, banish_anew).Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.IsOnField(), !moved);
  }
}

}  // namespace
