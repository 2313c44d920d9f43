/*
 * Plays short scripted duels with Gemini monsters and checks what a second Normal Summon unlocks:
 * damage, base attack, piercing, a discard, End Phase recovery and revival. Each test builds a
 * Board, places cards, chains the expected prompts onto a play, and reads cards or life points
 * only after Resolve. A monster placed straight on the field needs one Summon call to gain its
 * effects, one that starts in the hand needs two on different turns, and EnableGeminiStatus grants
 * them without a summon.
 */
#include "board.h"

namespace {

constexpr Plain kGemini = {.type = TYPE_EFFECT | TYPE_GEMINI};

TEST(GeminiMonsters, DamageNeedsTheSecondSummonAndComesOncePerTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 20438745);
  board.Summon(monster).Resolve();
  EXPECT_FALSE(board.CanActivate(monster));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Summon(monster).Resolve();
  board.Activate(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(GeminiMonsters, BaseAttackRisesWithTheSecondSummon) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 21155323);
  EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack());
  board.Summon(monster).Resolve();
  EXPECT_EQ(monster.GetBaseAttack(), 2100);
}

TEST(GeminiMonsters, PiercesOnlyAfterTheSecondSummon) {
  for (bool summoned : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 26254876);
    Card wall = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
    if (summoned) board.Summon(monster).Resolve();
    board.Attack(monster, wall).Resolve();
    // The wall defends with 1000, so the damage is the attack beyond that; without the second
    // summon nothing gets through.
    EXPECT_EQ(8000 - Duel::GetLP(opponent), summoned ? monster.GetAttack() - 1000 : 0);
  }
}

TEST(GeminiMonsters, TheDiscardNeedsTheVictimInTheGraveyard) {
  struct Case {
    bool summoned, banished, discards;
  };
  // The last case does summon the monster but banishes the victim, so destruction by battle alone
  // is not enough for the discard.
  for (auto [summoned, banished, discards] :
       {Case{true, false, true}, {false, false, false}, {true, true, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 22377815);
    Card victim = board.Place(opponent, LOCATION_MZONE);
    Card held = board.Place(opponent, LOCATION_HAND);
    if (summoned) board.Summon(monster).Resolve();
    if (banished) board.Affect(victim, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED);
    board.Attack(monster, victim).Resolve();
    EXPECT_EQ(held.IsReason(REASON_DISCARD), discards);
  }
}

TEST(GeminiMonsters, RecoversAnEquipSpellInItsOwnEndPhase) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 15767889);
  Group equips = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.EndTurn().NeverOffering(monster).Resolve();
  board.EndTurn().Resolve();
  board.Summon(monster).Resolve();
  board.EndTurn().Trigger(monster).Choose(equips[0]).Resolve();
  EXPECT_TRUE(equips[0].IsLocation(LOCATION_HAND) && board.WasShown(equips[0], opponent));
  // The other Equip Spell is still in the Graveyard, so it is the opponent's turn that keeps the
  // effect away, not a lack of cards to recover.
  board.EndTurn().NeverOffering(monster).Resolve();
}

TEST(GeminiMonsters, OnlyOneCopyRecoversATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 15767889);
  Card second = board.Place(me, LOCATION_MZONE, 15767889);
  first.EnableGeminiStatus();
  second.EnableGeminiStatus();
  Group equips = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_SPELL | TYPE_EQUIP});
  // The second copy could still take equips[1], so its silence comes from the limit both copies
  // share.
  board.EndTurn().Trigger(first).Choose(equips[0]).Resolve();
  EXPECT_TRUE(equips[0].IsLocation(LOCATION_HAND) && equips[1].IsLocation(LOCATION_GRAVE));
}

TEST(GeminiMonsters, ARevivedMonsterHasItsEffectsAtOnce) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, 16984449);
  Group others = board.Fill(me, LOCATION_MZONE, 4);
  Card monster = board.Place(me, LOCATION_GRAVE, 16146511);
  EXPECT_FALSE(board.CanActivate(reviver));
  board.Summon(reviver).Resolve();
  EXPECT_TRUE(board.CanActivate(reviver));
  // This leaves three others. The reviver Tributes itself, the revived monster is the fourth, and
  // its trigger brings the reviver back as the fifth; with four others there would be no zone left
  // for it.
  board.Destroy(opponent, others[0]).Resolve();
  board.Activate(reviver).Trigger(monster).Resolve();
  EXPECT_TRUE(monster.IsGeminiStatus() && monster.HasFlagEffect(0));
  EXPECT_TRUE(reviver.IsOnField());
  EXPECT_FALSE(reviver.IsGeminiStatus());
}

TEST(GeminiMonsters, TheTributeMustFreeAMainMonsterZoneOfMine) {
  for (bool in_extra_zone : {false, true}) {
    Board board;
    // In a main zone the reviver is the fifth monster and its Tribute frees one; in the extra zone
    // its Tribute leaves all five main zones taken.
    board.Fill(me, LOCATION_MZONE, in_extra_zone ? 5 : 4);
    board.Fill(opponent, LOCATION_MZONE, 5);
    Card reviver = in_extra_zone ? board.Place(me, LOCATION_EMZONE, 16984449, {.sequence = 0})
                                 : board.Place(me, LOCATION_MZONE, 16984449);
    reviver.EnableGeminiStatus();
    board.Place(me, LOCATION_GRAVE, kGemini);
    EXPECT_EQ(board.CanActivate(reviver), !in_extra_zone);
  }
}

TEST(GeminiMonsters, TheRevivalMayBeDeclined) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 16146511);
  Card warrior = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  board.Summon(monster).Decline(monster).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
}

TEST(GeminiMonsters, BothSummonTriggersShareOneUse) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 16146511);
  Card copy = board.Place(me, LOCATION_GRAVE, 16146511);
  Card gemini = board.Place(me, LOCATION_GRAVE, kGemini);
  Card warrior = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_PYRO});
  board.Summon(monster).Trigger(monster).Offering({gemini, warrior}).Choose(warrior).Resolve();
  EXPECT_TRUE(warrior.IsOnField());
  Card reviver = board.Place(me, LOCATION_MZONE, 16984449);
  reviver.EnableGeminiStatus();
  // The copy arrives with its effects and has a Gemini in the Graveyard to revive, but the first
  // monster already spent the turn's use.
  board.Activate(reviver).Choose(copy).NeverOffering(copy).Resolve();
}

}  // namespace
