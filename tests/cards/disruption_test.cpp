/*
 * Plays short scripted duels on a Board to check effects that negate, lock, turn face-down or swap
 * monsters. The players' answers are chained onto what Activate returns, Resolve carries the
 * script through, and the outcome is read back through the same Card handles. Meanwhile makes a
 * change between an activation and its resolution, which is how a target is lost here.
 */
#include "board.h"

namespace {

constexpr Passcode kColumnTrap = 10045474;
constexpr Passcode kTurnDown = 14087893;
constexpr Plain kEffectMonster = {.type = TYPE_EFFECT};
constexpr Plain kLastingSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

TEST(Disruption, FromTheHandOnlyTheMonsterIsNegated) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_HAND, kColumnTrap);
  Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  Ignition(monster, LOCATION_MZONE)
      .SetOperation([](const Call& call) { call.Handler().UpdateLevel(-1); })
      .Register();
  // All five Spell zones are filled, so a negation in whichever column would show up in the check
  // below.
  Group spells = board.Fill(opponent, LOCATION_SZONE, 5, kLastingSpell);
  // My own monster bars the activation from the hand, so it has to be destroyed before the trap
  // can respond.
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(trap));
  board.Destroy(opponent, mine).Resolve();
  board.Activate(monster).Respond(trap).Resolve();
  EXPECT_TRUE(monster.IsDisabled());
  // The negated operation would have lowered the level from 4 to 3.
  EXPECT_EQ(monster.GetLevel(), 4);
  EXPECT_FALSE(spells.IsExists(&Card::IsDisabled));
  board.EndTurn().Resolve();
  EXPECT_FALSE(monster.IsDisabled());
}

TEST(Disruption, ASetCopyNegatesItsColumnUnlessItsTargetIsGone) {
  for (bool stays : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kColumnTrap, {.sequence = 1});
    Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
    Group spells = board.Fill(opponent, LOCATION_SZONE, 5, kLastingSpell);
    board.Activate(trap)
        .Meanwhile([&] { Duel::ChangePosition(stays ? Card() : monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    // The columns are mirrored: my sequence 1 faces their 4 - 1 = 3, while their sequence 1 lies
    // in another column.
    EXPECT_EQ(spells[3].IsDisabled(), stays);
    EXPECT_FALSE(spells[1].IsDisabled());
    // Spell zones start at bit 8 of the zone mask, so the trap's sequence 1 is bit 8 + 1 = 9.
    EXPECT_EQ(board.WasHinted(HINT_ZONE, 1 << 9), stays);
    board.EndTurn().Resolve();
    EXPECT_FALSE(spells[3].IsDisabled());
  }
}

TEST(Disruption, ASpellPlayedIntoTheColumnIsNegatedEvenAfterLeavingIt) {
  struct Case {
    Player player;
    int zone;
    bool negated;
  };
  for (auto [player, zone, negated] :
       {Case{opponent, 3, true}, {opponent, 1, false}, {me, 1, true}, {me, 3, false}}) {
    Board board({.turn_player = player});
    Card trap = board.Place(me, LOCATION_SZONE, kColumnTrap, {.sequence = 1});
    Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
    Card spell = board.Place(player, LOCATION_HAND, kTurnDown);
    board.Activate(trap).Resolve();
    // The spell is destroyed before it resolves, so the negation has to go by the zone it was
    // activated in. The monster ends face-down only if the spell worked.
    board.Activate(spell)
        .InZone(zone)
        .Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(monster.IsPosition(POS_FACEDOWN_DEFENSE), !negated) << zone;
  }
}

TEST(Disruption, TheLocksBindOnlyTheOpponentWhileTheMonsterStays) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, 12863633);
    Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster, {.position = position});
    // A level 5 monster needs one tribute, and the opponent has a monster for it, so the refusal
    // below comes from the lock.
    Card large = board.Place(opponent, LOCATION_HAND, {.level = 5});
    Card their_synchro = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
    Card my_synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
    board.Activate(trap).Resolve();
    EXPECT_FALSE(board.CanSummon(large));
    if (monster.IsFacedown()) board.Reposition(monster).Resolve();
    board.Do(me, [&](const Call& call) { step::NegateMonster(call.Handler(), monster); }).Resolve();
    EXPECT_FALSE(monster.IsReleasable(opponent));
    EXPECT_TRUE(monster.IsReleasable(me));
    EXPECT_FALSE(monster.IsCanBeSynchroMaterial(their_synchro));
    EXPECT_TRUE(monster.IsCanBeSynchroMaterial(my_synchro));
    board.Destroy(me, monster).Resolve();
    // The monster has to come back to serve as the tribute; without it the level 5 summon would be
    // refused even with the lock gone.
    board.SummonByEffect(monster).Resolve();
    EXPECT_TRUE(board.CanSummon(large));
  }
}

TEST(Disruption, TheActivatingPlayerPicksTheMonsterTurnedFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTurnDown);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsFacedown() && mine.IsFaceup());
}

TEST(Disruption, EachPlayerPicksTheirOwnMonsterToSwap) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 15305240);
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Activate(spell).Choose(mine[1]).By(opponent).Choose(theirs[0]).Resolve();
  EXPECT_TRUE(mine[1].IsControler(opponent) && theirs[0].IsControler(me));
  EXPECT_TRUE(mine[0].IsControler(me) && theirs[1].IsControler(opponent));
}

TEST(Disruption, ANormalMonsterIsSwappedIfItIsStillThere) {
  for (bool stays : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 15305240);
    Card normal = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE, kEffectMonster);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, kEffectMonster);
    Play play = board.Activate(spell).Meanwhile(
        [&] { Duel::ChangePosition(stays ? Card() : normal, POS_FACEDOWN_DEFENSE); });
    (stays ? play.By(opponent).Choose(theirs[1]) : play).Resolve();
    EXPECT_EQ(normal.IsControler(opponent), stays);
    EXPECT_EQ(theirs[1].IsControler(me), stays);
  }
}

}  // namespace
