#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kPendulum = 13073850, kEquip = 17639150, kNegator = 20426907,
                   kTrapMonster = 20447641, kLink = 22423493, kBoss = 27279764;

const Plain kQli = {
    .type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_QLI}, .race = RACE_MACHINE};

// An opposing monster of that Level whose activated effect destroys a monster.
Card Destroyer(Board& board, int level, CardType type = TYPE_EFFECT) {
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = type, .level = level});
  Quick(monster, LOCATION_MZONE).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  return monster;
}

// Whether the monster is still on the field after the card's effect tried to destroy it.
bool Survives(Board& board, Card destroyer, Card monster) {
  board.Activate(destroyer).Choose({monster}).Resolve();
  return monster.IsOnField();
}

// ---- The Pendulum monster

// Without Tributes it arrives as a Level 4 with 1800 base ATK, and then only monsters of original
// Level 3 or lower cannot touch it. A Qli card in the Pendulum Zone adds 300 on top.
TEST(Qli, ThePendulumArrivesWeakenedWithoutTributes) {
  for (auto [level, immune] : {std::pair(3, true), {4, false}}) {
    Board board;
    Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
    board.Summon(pendulum).Resolve();
    EXPECT_EQ(pendulum.GetLevel(), 4);
    EXPECT_EQ(pendulum.GetBaseAttack(), 1800);
    board.Place(me, LOCATION_PZONE, kPendulum);
    EXPECT_EQ(pendulum.GetAttack(), 2100);
    EXPECT_EQ(Survives(board, Destroyer(board, level), pendulum), immune) << level;
  }
}

TEST(Qli, ThePendulumSpecialSummonedIsWeakenedAndNotImmune) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  board.SummonByEffect(pendulum).Resolve();
  EXPECT_EQ(pendulum.GetLevel(), 4);
  EXPECT_EQ(pendulum.GetAttack(), 1800);
  EXPECT_FALSE(Survives(board, Destroyer(board, 1), pendulum));
}

// A Tribute Summon that Tributes nothing runs no material check: the Qli Tributed for an earlier
// summon of the card does not count for it.
TEST(Qli, ThePendulumForgetsTheTributesOfAnEarlierSummon) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  Card tribute = board.Place(me, LOCATION_MZONE, kQli);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Summon(pendulum).Option(0).Choose({tribute}).Decline(pendulum).Resolve();
  board.SendToHand(me, pendulum).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  SingleEffect(pendulum, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(kPendulum, 2))
      .SetValue(SUMMON_TYPE_TRIBUTE)
      .Register();
  board.Summon(pendulum).Option(aux::Stringid(kPendulum, 2)).NeverOffering(pendulum).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE) && pendulum.IsTributeSummoned());
}

// Tribute Summoned it keeps its printed Level and ATK, and bounces a card only when a Qli monster
// was among the Tributes; the card may be its controller's own, and the opponent cannot respond.
TEST(Qli, ThePendulumBouncesWhenATributeWasQli) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  Card tribute = board.Place(me, LOCATION_MZONE, kQli);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // An opposing monster that answers any chain link.
  Card answer = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(answer, LOCATION_MZONE)
      .SetCondition([](const Call&) { return Duel::GetCurrentChain() > 0; })
      .Does(action::Recover(100))
      .Register();
  board.Summon(pendulum)
      .Option(0)
      .Choose({tribute})
      .Trigger(pendulum)
      .Offering({pendulum, mine, answer})
      .Choose({mine})
      .NeverOffering(answer)
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND));
  EXPECT_EQ(pendulum.GetLevel(), 6);
  EXPECT_EQ(pendulum.GetAttack(), 2400);
  // Of Level 6 now, it is unaffected by a Level 5 monster's effect.
  EXPECT_TRUE(Survives(board, Destroyer(board, 5), pendulum));

  Board plain;
  Card other = plain.Place(me, LOCATION_HAND, kPendulum);
  Card warrior = plain.Place(me, LOCATION_MZONE, Plain{});
  plain.Summon(other).Option(0).Choose({warrior}).NeverOffering(other).Resolve();
  EXPECT_EQ(other.GetAttack(), 2400);
}

// In the Pendulum Zone it keeps its controller, and only them, to Qli Special Summons.
TEST(Qli, ThePendulumScaleLocksItsControllerToQli) {
  Board board;
  board.Place(me, LOCATION_PZONE, kPendulum);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kQli)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
}

// ---- The Equip Spell

TEST(Qli, TheEquipMakesTwoTributesForAQliMonster) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kQli);
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  board.Activate(equip).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1300);
  // For a monster that is no Qli monster it counts as one Tribute only.
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {.level = 7})));
  Card boss = board.Place(me, LOCATION_HAND, kBoss);
  EXPECT_FALSE(board.CanSummon(boss));
  Card other = board.Place(me, LOCATION_MZONE, kQli);
  board.Summon(boss).Choose({monster, other}).Resolve();
  EXPECT_TRUE(boss.IsLocation(LOCATION_MZONE));
}

TEST(Qli, TheEquippedMonsterSurvivesBattle) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kQli);
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  board.Activate(equip).Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.EndTurn().Resolve();
  board.Attack(attacker, monster).Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

// Sent from the field to the Graveyard it may search a Qli monster; discarded, it does nothing.
TEST(Qli, TheEquipSearchesWhenItLeavesTheField) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kQli);
  Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  board.Equip(equip, monster);
  Card wanted = board.Place(me, LOCATION_DECK, kQli);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_QLI}});
  board.Place(me, LOCATION_DECK, Plain{});
  // Its trigger waits for the end of the effect that sent it, which goes on to draw a card.
  board
      .Do(opponent,
          [=](const Call& call) {
            Duel::Destroy(monster, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .Trigger(equip)
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));

  Board hand;
  Card discarded = hand.Place(me, LOCATION_HAND, kEquip);
  hand.Place(me, LOCATION_DECK, kQli);
  hand.Do(me, [=](const Call&) { Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD); })
      .NeverOffering(discarded)
      .Resolve();
}

// ---- The negating Trap

// It answers either player's summons, Qli monsters included: a Level 4 or lower monster Normal or
// Flip Summoned, a Level 5 or higher one Special Summoned, which is also banished when it leaves.
TEST(Qli, TheNegatorNegatesSummonedMonstersByLevel) {
  Board board;
  board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card low = board.Place(me, LOCATION_HAND, kQli);
  board.Summon(low).Resolve();
  EXPECT_TRUE(low.IsDisabled());
  Card high = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5});
  Card low_special = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 4});
  board.SummonByEffect(high).Resolve();
  board.SummonByEffect(low_special).Resolve();
  EXPECT_TRUE(high.IsDisabled());
  EXPECT_FALSE(low_special.IsDisabled());
  board.Destroy(me, high).Resolve();
  EXPECT_TRUE(high.IsLocation(LOCATION_REMOVED));
  Card flipped = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 3},
                             {.position = POS_FACEDOWN_DEFENSE});
  board.EndTurn().Resolve();
  board.Reposition(flipped).Resolve();
  EXPECT_TRUE(flipped.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_FALSE(flipped.IsDisabled());
}

// A summoned monster that an earlier link's cost banished and returned before the Trap's link was
// made is a new card, no longer the summoned one: it is neither negated nor marked for banishment.
// One that stayed is.
TEST(Qli, TheNegatorPassesOverASummonedMonsterThatLeftAndCameBack) {
  for (bool special : {false, true}) {
    for (bool moves : {false, true}) {
      Board board;
      board.Place(opponent, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
      board.Place(opponent, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
      Card monster =
          board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = special ? 5 : 4});
      EventCode event = special ? EVENT_SPSUMMON_SUCCESS : EVENT_SUMMON_SUCCESS;
      if (moves) board.MovesItselfOn(monster, event, BanishAndReturnItself, /*forced=*/true);
      if (special) {
        board.SummonByEffect(monster).Resolve();
      } else {
        board.Summon(monster).Resolve();
      }
      ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(monster.IsDisabled(), !moves) << special << moves;
      if (!special) continue;
      board.Destroy(opponent, monster).Resolve();
      EXPECT_EQ(monster.IsLocation(LOCATION_REMOVED), !moves) << moves;
    }
  }
}

// Two summons of one resolution, each answered by its own link under each rule mode: the first
// monster is negated unless the same effect banished and returned it before the second summon.
TEST(Qli, TheNegatorAnswersEachOfTwoSummonsOfOneResolution) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR3, DUEL_MODE_GOAT}) {
    for (bool returned : {false, true}) {
      SCOPED_TRACE(testing::Message() << mode << (returned ? " returned" : " staying"));
      Board board({.mode = mode});
      board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
      board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
      Card first = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5});
      Card second = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 6});
      board
          .Do(opponent,
              [=](const Call& call) {
                Duel::SpecialSummon(first, call.tp);
                if (returned) BanishAndReturn(first);
                Duel::SpecialSummon(second, call.tp);
              })
          .Resolve();
      ASSERT_TRUE(first.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(first.IsDisabled(), !returned);
      EXPECT_TRUE(second.IsDisabled());
    }
  }
}

// Set and not yet activated, it negates nothing.
TEST(Qli, TheNegatorSetDoesNothing) {
  Board board;
  board.Place(me, LOCATION_SZONE, kNegator);
  board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card low = board.Place(me, LOCATION_HAND, kQli);
  board.Summon(low).Resolve();
  EXPECT_FALSE(low.IsDisabled());
}

// Gone before its link resolves, it negates nothing.
TEST(Qli, TheNegatorGoneBeforeResolutionNegatesNothing) {
  Board board;
  Card negator = board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card low = board.Place(me, LOCATION_HAND, kQli);
  board.Summon(low).Meanwhile([&] { Duel::SendtoHand(negator, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(low.IsDisabled());

  // Nor a Special Summoned one.
  Board special;
  Card other = special.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  special.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card high = special.Place(me, LOCATION_HAND, Plain{.type = TYPE_EFFECT, .level = 5});
  special.SummonByEffect(high)
      .Forced(other)
      .Meanwhile([&] { Duel::SendtoHand(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(high.IsDisabled());
}

// A Normal Monster is negated only once the Trap's effects apply: here they do.
TEST(Qli, TheNegatorNegatesNormalMonstersWhileItApplies) {
  Board board;
  board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  Card normal = board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(normal).Resolve();
  EXPECT_TRUE(normal.IsDisabled());
}

// With no face-up Qli card of another name beside it, not even another copy, it sends itself.
TEST(Qli, TheNegatorSendsItselfWithoutAnotherQliCard) {
  Board board;
  Card negator = board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kQli, {.position = POS_FACEDOWN_DEFENSE});
  board.Settle().Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));

  Board kept;
  Card other = kept.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  kept.Place(opponent, LOCATION_MZONE, kQli);
  kept.Settle().Resolve();
  EXPECT_TRUE(other.IsOnField());
}

// ---- The Trap that becomes a monster

TEST(Qli, TheTrapMonsterCountsAsThreeTributesForTheBoss) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrapMonster);
  board.Activate(trap).Resolve();
  ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsSetCard(SET_QLI) && trap.IsRace(RACE_MACHINE) &&
              trap.IsAttribute(ATTRIBUTE_EARTH) && trap.IsLevel(4));
  EXPECT_EQ(trap.GetAttack(), 1800);
  EXPECT_EQ(trap.GetDefense(), 1000);
  Card boss = board.Place(me, LOCATION_HAND, kBoss);
  board.Summon(boss).Choose({trap}).Resolve();
  EXPECT_TRUE(boss.IsLocation(LOCATION_MZONE));
}

// This turn its player's Qli Spells and Traps cannot be destroyed by card effects.
TEST(Qli, TheTrapMonsterShieldsQliSpellsAndTrapsThisTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrapMonster);
  Card negator = board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
  board.Activate(trap).Resolve();
  board.Destroy(opponent, Group::FromCards({negator, spell, theirs})).Resolve();
  EXPECT_TRUE(negator.IsOnField());
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, negator).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
}

// It needs a free zone of its player's own; the opponent's full field does not matter.
TEST(Qli, TheTrapMonsterNeedsAFreeZone) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrapMonster)));

  // The opponent's lock on Special Summons does not hold it back.
  Board locked;
  Card free = locked.Place(me, LOCATION_SZONE, kTrapMonster);
  PlayerEffect(locked.Place(opponent, LOCATION_MZONE), LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON,
               Side::You)
      .Register();
  locked.Activate(free).Resolve();
  EXPECT_TRUE(free.IsLocation(LOCATION_MZONE));

  // With no zone left by the time it resolves, it neither arrives nor shields anything.
  Board later;
  Card stays = later.Place(me, LOCATION_SZONE, kTrapMonster);
  Card spell = later.Place(me, LOCATION_SZONE,
                           {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_QLI}});
  later.Activate(stays).Meanwhile([&] { later.Fill(me, LOCATION_MZONE, 5); }).Resolve();
  EXPECT_FALSE(stays.IsLocation(LOCATION_MZONE));
  later.Destroy(opponent, spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));

  Board theirs_full;
  theirs_full.Fill(opponent, LOCATION_MZONE, 5);
  Card trap = theirs_full.Place(me, LOCATION_SZONE, kTrapMonster);
  theirs_full.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_MZONE));
}

// ---- The Link monster

TEST(Qli, TheLinkNegatesOneCardOnEachSide) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card kept = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card spared = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(link).Choose({mine}).Choose({theirs}).Resolve();
  EXPECT_TRUE(mine.IsDisabled() && theirs.IsDisabled());
  EXPECT_FALSE(spared.IsDisabled() || kept.IsDisabled());
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(link));
  board.EndTurn().Resolve();
  EXPECT_FALSE(mine.IsDisabled() || theirs.IsDisabled());

  // With negatable cards only on one side, it cannot be used.
  Board one_side;
  Card other = one_side.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  one_side.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  one_side.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(one_side.CanActivate(other));
}

TEST(Qli, TheLinkIsMadeOfTwoMachines) {
  for (auto [race, possible] : {std::pair(RACE_MACHINE, true), {RACE_WARRIOR, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
    board.Place(me, LOCATION_MZONE, {.race = race});
    EXPECT_EQ(board.CanSpecialSummon(link), possible) << race;
  }
}

// If one of the two is gone by resolution, neither is negated.
TEST(Qli, TheLinkNegatesNeitherWhenOneTargetIsGone) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(link).Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(mine.IsDisabled());
}

// Link Summoned, it is unaffected by Spells, Traps and other Link monsters' activated effects, but
// not by other monsters'.
TEST(Qli, TheLinkSummonedLinkIsUnaffectedBySpellsTrapsAndLinks) {
  Board board;
  Card link =
      board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0, .summoned = SUMMON_TYPE_LINK});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Anyones(LOCATION_MZONE)));
  EXPECT_TRUE(Survives(board, trap, link));
  EXPECT_TRUE(Survives(board, Destroyer(board, 1, TYPE_EFFECT | TYPE_LINK), link));
  EXPECT_FALSE(Survives(board, Destroyer(board, 1), link));

  Board special;
  Card other =
      special.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0, .summoned = SUMMON_TYPE_SPECIAL});
  EXPECT_FALSE(Survives(
      special,
      special.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Anyones(LOCATION_MZONE))),
      other));
}

// Two monsters Special Summoned together into the zones it points to let it search a Machine of
// Level 5 or higher; one alone does not.
TEST(Qli, TheLinkSearchesWhenTwoArriveInItsZones) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 5});
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 4});
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 5});
  Card a = board.Place(me, LOCATION_HAND), b = board.Place(me, LOCATION_HAND);
  board
      .Do(me,
          [=](const Call& call) {
            Duel::SpecialSummon(Group::FromCards({a, b}), call.tp, {.zones = Zones{0x5}});
          })
      .Trigger(link)
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));

  Board single;
  Card other = single.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  single.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 5});
  Card lone = single.Place(me, LOCATION_HAND);
  single
      .Do(me, [=](const Call& call) { Duel::SpecialSummon(lone, call.tp, {.zones = Zones{0x1}}); })
      .NeverOffering(other)
      .Resolve();
}

// ---- The boss

TEST(Qli, TheBossNeedsThreeQliTributes) {
  Board board;
  Card boss = board.Place(me, LOCATION_HAND, kBoss);
  Group qli = board.Fill(me, LOCATION_MZONE, 2, kQli);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanSummon(boss));
  EXPECT_FALSE(board.CanSet(boss));
  Duel::SendtoGrave(warrior, REASON_EFFECT);
  Card third = board.Place(me, LOCATION_MZONE, kQli);
  EXPECT_TRUE(board.CanSet(boss));
  board.Summon(boss).Choose(qli + Group(third)).Resolve();
  EXPECT_TRUE(boss.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.Place(me, LOCATION_GRAVE, kBoss).IsCanBeSpecialSummoned(Effect(), me));
}

// Normal Summoned it is unaffected by Spells, Traps and lower monsters' effects; Special Summoned
// monsters of both players lose 500 ATK and DEF.
TEST(Qli, TheBossIsUnaffectedAndWeakensSpecialSummonedMonsters) {
  Board board;
  Card boss = board.Place(me, LOCATION_MZONE, kBoss, {.summoned = SUMMON_TYPE_TRIBUTE});
  Card special =
      board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.summoned = SUMMON_TYPE_SPECIAL});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000}, {.summoned = SUMMON_TYPE_SPECIAL});
  Card normal = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  EXPECT_EQ(special.GetAttack(), 1500);
  EXPECT_EQ(special.GetDefense(), 500);
  EXPECT_EQ(mine.GetAttack(), 1500);
  EXPECT_EQ(normal.GetAttack(), 2000);
  EXPECT_TRUE(Survives(
      board, board.PlaceQuick(opponent, TYPE_SPELL, action::DestroyTarget(Theirs(LOCATION_MZONE))),
      boss));
  EXPECT_TRUE(Survives(board, Destroyer(board, 9), boss));
  EXPECT_FALSE(Survives(board, Destroyer(board, 10), boss));
}

// The opponent picks 1 monster of their hand or field, which goes to the Graveyard by the rules;
// with only Spells in hand it may still be used, and sends nothing.
TEST(Qli, TheBossMakesTheOpponentSendAMonster) {
  Board board;
  Card boss = board.Place(me, LOCATION_MZONE, kBoss, {.summoned = SUMMON_TYPE_TRIBUTE});
  Card field = board.Place(opponent, LOCATION_MZONE);
  Card hand = board.Place(opponent, LOCATION_HAND);
  board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(boss).By(opponent).Offering({field, hand}).Choose({hand}).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_GRAVE) && hand.IsReason(REASON_RULE));
  EXPECT_TRUE(field.IsOnField());
  EXPECT_FALSE(board.CanActivate(boss));

  // The opponent's copy, against only a Spell in my hand: it declares for player 0 and sends
  // nothing.
  Board spells({.turn_player = opponent});
  Card other = spells.Place(opponent, LOCATION_MZONE, kBoss, {.summoned = SUMMON_TYPE_TRIBUTE});
  Card spell = spells.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  spells.Activate(other)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_MZONE | LOCATION_HAND);
      })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));

  // Nothing in the opponent's hand or Monster Zone, only in the Deck: it cannot be activated.
  Board empty;
  Card boss_alone = empty.Place(me, LOCATION_MZONE, kBoss, {.summoned = SUMMON_TYPE_TRIBUTE});
  empty.Place(opponent, LOCATION_DECK);
  EXPECT_FALSE(empty.CanActivate(boss_alone));
}

}  // namespace
