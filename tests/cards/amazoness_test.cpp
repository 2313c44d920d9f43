/*
 * Plays the cards of one family through summons, battles and chains, and asserts where each card,
 * ATK value and life total ends up. A test builds a Board, opens a Play with a call such as
 * Summon, Attack or Activate, scripts the answers on it and runs it with Resolve. Meanwhile
 * changes the board between activation and resolution, which is how lost targets and moved cards
 * are tested. Most tables pair one case where the effect is offered with near misses that differ
 * in a single condition. The turn player matters: tests of the opponent's attacks and summons
 * start the board on the opponent's turn.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kReturner = 10928224, kQueen = 10979723, kGuard = 15951532, kTrap = 22082163;
constexpr Passcode kFusion = 23965033, kScale = 24087580, kRecall = 25396150, kThief = 29654737;
constexpr Passcode kTrainer = 4591250;
// Sets only the family, so ATK stays at the default of 1000, which the damage and ATK checks
// further down count on.
const Plain kMember = {.setcodes = {SET_AMAZONESS}};
// The Fusion Summons below use this as one material and pair it with a second member, which is the
// part that varies.
const Plain kMemberFusion = {.type = TYPE_FUSION | TYPE_EFFECT, .setcodes = {SET_AMAZONESS}};

// ---- Monsters that count the family

TEST(Amazoness, TheReturnerComesBackWhenAMemberArrivesOnYourFieldOncePerTurn) {
  struct Case {
    Player owner;
    std::vector<Archetype> setcodes;
    bool offered;
  };
  // The second row changes the family and the third the side of the field. The owner is also the
  // turn player, so that the summon is possible in every row.
  for (auto [owner, setcodes, offered] :
       {Case{me, {SET_AMAZONESS}, true}, {me, {}, false}, {opponent, {SET_AMAZONESS}, false}}) {
    Board board({.turn_player = owner});
    Card card = board.Place(me, LOCATION_GRAVE, kReturner);
    Card monster = board.Place(owner, LOCATION_HAND, {.setcodes = setcodes});
    Play play = board.Summon(monster);
    if (offered) {
      play.Trigger(card).Resolve();
      EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
    } else {
      play.Resolve();
      EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(Amazoness, TheReturnerAnswersASummonThatWasNotTheLastThingToHappen) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kReturner);
  Card member = board.Place(me, LOCATION_HAND, kMember);
  Card after = board.Place(me, LOCATION_HAND);
  // The member's summon is followed by something else in the same effect. An optional trigger that
  // must answer the last event would miss its timing here; this one must still be offered.
  board.SummonAmidEffect(member, after).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

TEST(Amazoness, TheReturnersTwoTriggersShareOneUse) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kReturner);
  Card copy = board.Place(me, LOCATION_GRAVE, kReturner);
  // Both copies answer the same summon, one from the hand and one from the Graveyard. Declining
  // `copy` leaves the use to `card`.
  board.Summon(board.Place(me, LOCATION_HAND, kMember)).Decline(copy).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMember)).Resolve();
  // The second summon meets the condition again and `copy` is still in the Graveyard, so it stays
  // there only because the other copy, from another location, has spent the use.
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
}

TEST(Amazoness, TheReturnerBearsTheQueensNameAndCountsTheGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kReturner);
  board.Fill(me, LOCATION_GRAVE, 2, kMember);
  board.Place(me, LOCATION_GRAVE, {});
  board.Fill(opponent, LOCATION_GRAVE, 2, kMember);
  EXPECT_TRUE(card.IsCode(kQueen));
  EXPECT_TRUE(board.Place(me, LOCATION_GRAVE, kReturner).IsCode(kQueen));
  // The name holds on the field and in the Graveyard but not while banished.
  EXPECT_FALSE(board.Place(me, LOCATION_REMOVED, kReturner).IsCode(kQueen));
  // The ATK is read after the second Returner was put in your Graveyard, so that copy is there
  // along with the two members and the plain monster. The opponent's two members do not add to the
  // 300.
  EXPECT_EQ(card.GetAttack(), 1500 + 300);
  Card queen = board.Place(me, LOCATION_HAND, kQueen);
  EXPECT_FALSE(board.CanSummon(queen)) << "only one of that name on your field";
}

TEST(Amazoness, TheQueenGrowsWithFaceupMembersAndDrawsTheAttacks) {
  Board board({.turn_player = opponent});
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  Card other = board.Place(me, LOCATION_MZONE, {});
  // The face-down member and the monster outside the family stand on the field for this check but
  // add nothing to the 800.
  EXPECT_EQ(queen.GetAttack(), 1700 + 800);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The Queen hides the other members, not herself, and a monster outside the family can still be
  // attacked. The attack is never declared; only the list of legal targets is read.
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  EXPECT_TRUE(targets.monsters.IsContains(queen));
  EXPECT_TRUE(targets.monsters.IsContains(other));
  EXPECT_FALSE(targets.monsters.IsContains(member));
}

TEST(Amazoness, TheGuardKeepsOnlyYourMembersFromBattleDestruction) {
  Board board;
  board.Place(me, LOCATION_MZONE, kGuard);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card other = board.Place(me, LOCATION_MZONE, {});
  Card theirs =
      board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_AMAZONESS}, .attack = 3000});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_AMAZONESS}, .attack = 100});
  // At 1000 ATK against 3000 both of your attackers lose their battle, so the family alone decides
  // that `member` stays and `other` goes.
  board.Attack(member, theirs).Resolve();
  EXPECT_TRUE(member.IsOnField());
  board.Attack(other, theirs).Resolve();
  EXPECT_FALSE(other.IsOnField());
  EXPECT_TRUE(weak.IsOnField());
  // The opponent's monster belongs to the family too, yet loses at 100 ATK against 1500 and is
  // destroyed: the Guard's protection stops at your side of the field.
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 1500}), weak).Resolve();
  EXPECT_FALSE(weak.IsOnField());
}

// ---- The bound revival

TEST(Amazoness, TheTrapRevivesAMemberInAttackPositionBoundToIt) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  // A Graveyard monster outside the family, there to show that the choice is limited to members.
  board.Place(me, LOCATION_GRAVE, {});
  board.Activate(trap).Choose({member}).Resolve();
  // Stops the test if the revival failed, since the checks on position and attack below mean
  // nothing for a card still in the Graveyard.
  ASSERT_TRUE(member.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(member.IsControler(me));
  EXPECT_TRUE(member.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_FALSE(board.CanReposition(member));
  EXPECT_TRUE(member.IsHasEffect(EFFECT_MUST_ATTACK));
  // The bond from trap to monster: once the trap is destroyed, the monster it revived goes too.
  board.Destroy(opponent, trap).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
}

TEST(Amazoness, TheTrapFallsWithItsMonsterButNotWhenItLeavesOtherwise) {
  for (bool destroyed : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card member = board.Place(me, LOCATION_GRAVE, kMember);
    board.Activate(trap).Resolve();
    if (destroyed) {
      board.Destroy(opponent, member).Resolve();
    } else {
      board.SendToHand(opponent, member).Resolve();
    }
    // The bond in the other direction depends on how the monster left. Destroying it takes the
    // trap along, while returning it to the hand leaves the trap on the field.
    EXPECT_EQ(trap.IsOnField(), !destroyed);
  }
}

TEST(Amazoness, TheTrapSummonsNothingIfItsTargetLeftAndBindsNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  board.Activate(trap)
      .Meanwhile([&] { Duel::Remove(member, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_REMOVED));
  // The link between trap and monster must be made only on a successful summon, so a target
  // banished in between leaves the trap with no card target.
  EXPECT_FALSE(trap.GetFirstCardTarget());
}

TEST(Amazoness, TheTrapSummonsNothingIfItLeftTheFieldOrWasTurnedFacedown) {
  for (bool destroyed : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card member = board.Place(me, LOCATION_GRAVE, kMember);
    // The target stays legal throughout; it is the trap that changes. Being destroyed or merely
    // turned face-down before resolution is enough to stop the summon.
    board.Activate(trap)
        .Meanwhile([&] {
          if (destroyed) {
            Duel::Destroy(trap, REASON_EFFECT);
          } else {
            Duel::ChangePosition(trap, POS_FACEDOWN);
          }
        })
        .Resolve();
    EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
  }
}

// ---- The Fusion Monster

struct FusionBoard {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card base = board.Place(me, LOCATION_MZONE, kMemberFusion);

  FusionBoard() { Fusion::RegisterSummonEff(spell); }
};

TEST(Amazoness, TheFusionSummonsAMemberFromTheDeckAndAttacksTwiceWithATrainer) {
  struct Case {
    Passcode second;
    bool twice;
  };
  // The Guard or the Trainer as second material grants a second attack; the Queen does not. The
  // recruit from the Deck is expected in all three rows, so it does not depend on the material.
  for (auto [second, twice] : {Case{kGuard, true}, {kTrainer, true}, {kQueen, false}}) {
    FusionBoard fb;
    Board& board = fb.board;
    Card partner = board.Place(me, LOCATION_HAND, second);
    Card recruit = board.Place(me, LOCATION_DECK, kMember);
    board.Place(me, LOCATION_DECK, {});
    board.Activate(fb.spell).Choose({fb.base, partner}).Trigger(fb.fusion).Resolve();
    ASSERT_TRUE(fb.fusion.IsFusionSummoned());
    EXPECT_TRUE(recruit.IsLocation(LOCATION_MZONE));
    // The opponent has no monsters, so this is a direct attack and the Fusion survives to be asked
    // whether it may attack again.
    board.Attack(fb.fusion).Resolve();
    EXPECT_EQ(board.CanAttack(fb.fusion), twice);
  }
}

TEST(Amazoness, TheFusionsSummonIsOncePerTurnAndWaitsForTheSummoningEffectToEnd) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card copy = board.Place(me, LOCATION_EXTRA, kFusion);
  // Five members outlast both passes: two are drawn and one is recruited, which leaves two. An
  // empty Deck therefore cannot be why the second Fusion recruits nothing.
  board.Fill(me, LOCATION_DECK, 5, kMember);
  for (Card monster : {fusion, copy}) {
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    // The draw after the break makes the Fusion Summon an earlier step of the Spell's effect. The
    // trigger must wait until that effect has ended and still be offered.
    Fusion::RegisterSummonEff(spell, {.at_end = [](const Call& call) {
                                Duel::BreakEffect();
                                Duel::Draw(call.tp, 1, REASON_EFFECT);
                              }});
    Card base = board.Place(me, LOCATION_HAND, kMemberFusion);
    Card partner = board.Place(me, LOCATION_HAND, kMember);
    // Monsters already on the field and members drawn into the hand could serve as materials too,
    // so the pair is named and the field count at the end stays predictable.
    Play play = board.Activate(spell).Choose({monster}).Choose({base, partner});
    (monster == fusion ? play.Trigger(monster).ChooseAny() : play).Resolve();
    ASSERT_TRUE(monster.IsFusionSummoned());
  }
  // Three monsters are the two Fusions and a single recruit. The materials came from the hand and
  // do not count; a second recruit would make it four.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
}

TEST(Amazoness, TheFusionBroughtBackOtherwiseNeitherSummonsNorAttacksTwice) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, kFusion);
  board.Place(me, LOCATION_DECK, kMember);
  // Summoned by an effect from the Graveyard, it is not Fusion Summoned. A member waits in the
  // Deck, yet the count of one shows that nobody joined it.
  board.SummonByEffect(fusion).Resolve();
  board.Attack(fusion).Resolve();
  EXPECT_FALSE(board.CanAttack(fusion));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(Amazoness, TheFusionShieldsYourOtherFaceupMembersFromTheOpponentOnly) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card card = board.Place(me, LOCATION_SZONE,
                          {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_AMAZONESS}},
                          {.position = POS_FACEUP});
  Card hidden = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  Card other = board.Place(me, LOCATION_MZONE, {});
  // All five are destroyed by one effect, so the shield has to count even though the Fusion goes
  // at the same time. It covers the face-up member and the face-up Spell, but not the face-down
  // member, the monster outside the family or the Fusion itself.
  board.Destroy(opponent, Group::FromCards({member, card, hidden, other, fusion})).Resolve();
  EXPECT_TRUE(member.IsOnField());
  EXPECT_TRUE(card.IsOnField());
  EXPECT_FALSE(hidden.IsOnField());
  EXPECT_FALSE(other.IsOnField());
  EXPECT_FALSE(fusion.IsOnField());
  board.Destroy(me, member).Resolve();
  EXPECT_FALSE(member.IsOnField());
}

TEST(Amazoness, TheFusionsOwnTargetsAreRefusedOnlyForTheOpponent) {
  Board board;
  board.Place(me, LOCATION_MZONE, kFusion);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  // The effects are created only to ask the question and are never registered. Their owners sit on
  // opposite sides, which is the one difference between the two checks.
  Effect probe = Effect::CreateEffect(board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}));
  EXPECT_FALSE(member.IsCanBeEffectTarget(probe));
  Effect mine = Effect::CreateEffect(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}));
  EXPECT_TRUE(member.IsCanBeEffectTarget(mine));
}

// ---- The Pendulum monster

TEST(Amazoness, TheScaleRaisesMembersByLevel) {
  Board board;
  board.Place(me, LOCATION_PZONE, kScale);
  Card member = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_AMAZONESS}, .level = 3});
  Card other = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_AMAZONESS}});
  // Level 3 is worth 300 here: 1000 + 300. `other` has the same Level but not the family, and
  // `theirs` has the family but the wrong controller, so both stay at 1000.
  EXPECT_EQ(member.GetAttack(), 1300);
  EXPECT_EQ(other.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

TEST(Amazoness, TheScaleReturnsASpellOrTrapWhenAMemberBattlesOncePerTurn) {
  struct Case {
    bool mine_attacks, member, offered;
  };
  // Your member may be the attacker or the one attacked; the last row attacks with a monster
  // outside the family. The attacking side is made the turn player in each row.
  for (auto [mine_attacks, member, offered] :
       {Case{true, true, true}, {false, true, true}, {true, false, false}}) {
    Board board({.turn_player = mine_attacks ? me : opponent});
    Card scale = board.Place(me, LOCATION_PZONE, kScale);
    Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_AMAZONESS}});
    // Two near misses for the return: a Trap outside the family and a member that is a monster.
    // Neither may be taken in place of `trap`.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
    board.Place(me, LOCATION_GRAVE, kMember);
    Card mine = board.Place(me, LOCATION_MZONE, member ? kMember : Plain{},
                            {.position = POS_FACEUP_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    // A monster in Defense Position cannot attack, so it is turned first, and only in the rows
    // where it is the attacker.
    if (mine_attacks) board.Reposition(mine).Resolve();
    Play play = mine_attacks ? board.Attack(mine, theirs) : board.Attack(theirs, mine);
    if (offered) {
      play.Trigger(scale).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
    } else {
      play.Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(Amazoness, TheScalesReturnIsOncePerTurn) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card first = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_AMAZONESS}});
  Card second = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_AMAZONESS}});
  Card a = board.Place(me, LOCATION_MZONE, kMember), b = board.Place(me, LOCATION_MZONE, kMember);
  board.Attack(a).Trigger(scale).Choose({first}).Resolve();
  // Another member battles and `second` is still a legal card to return, so only the spent use
  // keeps it in the Graveyard.
  board.Attack(b).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(Amazoness, TheScaleReturnsNothingOnceItLeftThePendulumZone) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_AMAZONESS}});
  // The trigger is already on the chain when its source is destroyed, so the effect has to check
  // at resolution that the Scale is still in its zone.
  board.Attack(board.Place(me, LOCATION_MZONE, kMember))
      .Trigger(scale)
      .Meanwhile([&] { Duel::Destroy(scale, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(Amazoness, TheScaleIgnoresADirectAttack) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_PZONE, kScale);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_AMAZONESS}});
  // The attacker is a member, but the opponent's, and none of yours takes part in the battle. 7000
  // is 8000 less the default 1000 ATK, so the attack went through.
  board.Attack(board.Place(opponent, LOCATION_MZONE, kMember)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(Amazoness, TheScaleReturnsToThePendulumZoneWhenDestroyedOrWhenAMemberArrives) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kScale);
  board.Destroy(opponent, scale).Trigger(scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
  Card copy = board.Place(me, LOCATION_GRAVE, kScale);
  // A monster outside the family arrives first and must not bring the copy back; the member after
  // it does.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {})).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMember)).Trigger(copy).Resolve();
  // Both returns happen in one turn, so the one after destruction does not use up the one from the
  // Graveyard.
  EXPECT_TRUE(copy.IsLocation(LOCATION_PZONE));
}

TEST(Amazoness, TheScaleIsNotPlacedOnceItLeftTheGraveyard) {
  Board board;
  Card scale = board.Place(me, LOCATION_GRAVE, kScale);
  // The Scale is banished after its trigger was activated. The effect must not fetch it from
  // there, although its zone is free.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMember))
      .Trigger(scale)
      .Meanwhile([&] { Duel::Remove(scale, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_REMOVED));
}

TEST(Amazoness, OnlyOneScaleReturnsFromTheGraveyardEachTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kScale);
  Card second = board.Place(me, LOCATION_GRAVE, kScale);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMember)).Trigger(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_PZONE));
  // The first Scale fills only one of the two Pendulum Zones, so the second is held back by the
  // limit and not by lack of room.
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(Amazoness, TheScalesGraveyardReturnIgnoresTheOpponentsMembersAndFullZones) {
  Board board;
  Card scale = board.Place(me, LOCATION_GRAVE, kScale);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kMember)).Resolve();
  // Both zones are filled only after the opponent's member has arrived. The first summon thus
  // tests the controller with zones free, and the second tests the zones with the right
  // controller.
  board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM | TYPE_EFFECT, .scale = 1});
  board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM | TYPE_EFFECT, .scale = 8});
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMember)).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_GRAVE));
}

TEST(Amazoness, TheScaleGoesBackOnceAndNotFromABattleInThePendulumZone) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kScale);
  Card copy = board.Place(me, LOCATION_MZONE, kScale);
  board.Destroy(opponent, scale).Trigger(scale).Resolve();
  board.Destroy(opponent, copy).Resolve();
  // A Pendulum Monster destroyed on the field goes to the Extra Deck, so this location means that
  // the return was not made a second time.
  EXPECT_TRUE(copy.IsLocation(LOCATION_EXTRA));
  board.Destroy(opponent, scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA));
}

// ---- The recall

TEST(Amazoness, TheRecallTakesAMemberToTheHandOrThePendulumZone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRecall);
  Card scale = board.Place(me, LOCATION_EXTRA, kScale, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, kScale, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {});
  // Of the four cards only the face-up Scale is offered: the other Scale is face-down in the Extra
  // Deck and the Graveyard monster is no member. The option picked here leads to the Pendulum
  // Zone, where Option(0) in the next test leads to the hand.
  board.Activate(trap)
      .Yes()
      .Offering({scale})
      .Choose({scale})
      .Option(aux::Stringid(kRecall, 3))
      .Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
  EXPECT_TRUE(trap.IsOnField());
}

TEST(Amazoness, TheRecallMayFindNothingOrBeRefused) {
  for (bool yes : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kRecall);
    Card member = board.Place(me, LOCATION_GRAVE, kMember);
    Play play = board.Activate(trap);
    if (yes)
      play.Yes().Choose({member}).Option(0).Resolve();
    else
      play.No().Resolve();
    EXPECT_EQ(member.IsLocation(LOCATION_HAND), yes);
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRecall);
  board.Place(me, LOCATION_GRAVE, {});
  // With no member to find there is no question to answer, and the activation still goes through
  // and leaves the trap on the field.
  board.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsOnField());
}

TEST(Amazoness, TheRecallGainsTheAtkOfAMonsterTheOpponentSummons) {
  struct Case {
    bool member, mine;
    int attack;
    bool offered;
  };
  // Each row after the first breaks one condition: no member on your field, a monster summoned to
  // your side, or 0 ATK, which would give nothing to gain. The first row ends at 8000 + 1800 =
  // 9800.
  for (auto [member, mine, attack, offered] : {Case{true, false, 1800, true},
                                               {false, false, 1800, false},
                                               {true, true, 1800, false},
                                               {true, false, 0, false}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kRecall, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, member ? kMember : Plain{});
    Card monster = board.Place(mine ? me : opponent, LOCATION_HAND, {.attack = attack});
    Play play = board.SummonByEffect(monster);
    if (offered) {
      play.Trigger(trap).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 8000 + attack);
    } else {
      play.Resolve();
      EXPECT_EQ(Duel::GetLP(me), 8000);
    }
  }
}

TEST(Amazoness, TheRecallsGainIsOncePerTurnAndReadsTheAtkAtResolution) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRecall, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kMember);
  Card monster = board.Place(opponent, LOCATION_HAND, {.attack = 1800});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(monster)
      .Trigger(trap)
      .Respond(watcher)
      .Meanwhile([&] { monster.UpdateAttack(200); })
      .Resolve();
  // The monster has 1800 ATK when targeted and 2000 when the effect resolves. 8000 + 2000 = 10000,
  // while reading it too early would give 9800.
  EXPECT_EQ(Duel::GetLP(me), 10000);
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
  // A second summon that would be worth another 1000 changes nothing, as the gain was already used
  // this turn.
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, {})).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 10000);
}

// An earlier link's cost banishes one of the summoned monsters and Special Summons it back before
// the Recall's link is made: that one is a new card, not one of those summoned, and cannot be
// targeted.
TEST(Amazoness, TheRecallCannotTargetASummonedMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRecall, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kMember);
  Card moved = board.Place(opponent, LOCATION_HAND, {.attack = 1000});
  Card stayed = board.Place(opponent, LOCATION_HAND, {.attack = 1800});
  BanishesAndSummonsBackOn(board.Place(opponent, LOCATION_MZONE), EVENT_SPSUMMON_SUCCESS, moved);
  board
      .Do(opponent,
          [&](const Call&) {
            // Both steps are closed by one Complete, so the two monsters are summoned together and
            // a single event covers them.
            Duel::SpecialSummonStep(moved, opponent);
            Duel::SpecialSummonStep(stayed, opponent);
            Duel::SpecialSummonComplete();
          })
      .Trigger(trap)
      .Offering({stayed})
      .Choose(stayed)
      .Resolve();
  EXPECT_TRUE(moved.IsOnField());
  // The different ATK values identify the target: 9800 means `stayed`, while `moved` would have
  // given 9000.
  EXPECT_EQ(Duel::GetLP(me), 8000 + 1800);
}

TEST(Amazoness, TheRecallGainsNothingFromAMonsterTurnedFacedown) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRecall, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kMember);
  Card monster = board.Place(opponent, LOCATION_HAND, {.attack = 1800});
  // The target never leaves the field, but a face-down monster has no ATK to gain from, so the
  // effect checks its position again at resolution.
  board.SummonByEffect(monster)
      .Trigger(trap)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// ---- The thief

TEST(Amazoness, TheThiefPaysToTakeAMonsterFromTheOpponentsHand) {
  Board board({.turn_player = opponent});
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  Card monster = board.Place(opponent, LOCATION_HAND, {});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), thief)
      .Trigger(thief)
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && monster.IsControler(me));
  EXPECT_TRUE(spell.IsControler(opponent));
  // The Spell is shown to you although it cannot be taken, because the whole hand is looked at
  // before the monster is chosen.
  EXPECT_TRUE(board.WasShown(spell, me));
  // The battle costs 1800, the gap between the attacker's 3000 and the Thief's 1200, and the
  // effect costs 1500, leaving 4700.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1800 - 1500);
}

TEST(Amazoness, TheThiefNeedsAHandAndABattle) {
  Board board({.turn_player = opponent});
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // First the Thief is destroyed by an effect while the opponent holds a card, so only the battle
  // is missing. It is then brought back and the hand emptied, so that the later battle lacks only
  // the hand.
  board.Destroy(opponent, thief).Resolve();
  board.SummonByEffect(thief).Resolve();
  board.SendToGrave(opponent, spell).Resolve();
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), thief).Resolve();
  // 8000 less 1800 battle damage. Had the effect been used, another 1500 would be gone.
  EXPECT_EQ(Duel::GetLP(me), 6200);
}

TEST(Amazoness, TheThiefLooksEvenWhenTheHandHoldsNoMonster) {
  Board board({.turn_player = opponent});
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 1200}), thief)
      .Trigger(thief)
      .Resolve();
  EXPECT_TRUE(board.WasShown(spell, me));
  // Equal ATK of 1200 means no battle damage, so the 1500 paid is the whole loss. The payment
  // stands even though no monster was found.
  EXPECT_EQ(Duel::GetLP(me), 6500);
}

// The Fusion's summon from the Deck and the Recall's possible addition are declared for no player:
// here the cards are the opponent's.
TEST(Amazoness, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Fusion::RegisterSummonEff(spell);
    Card fusion = board.Place(opponent, LOCATION_EXTRA, kFusion);
    Card base = board.Place(opponent, LOCATION_MZONE, kMemberFusion);
    Card partner = board.Place(opponent, LOCATION_HAND, kQueen);
    board.Place(opponent, LOCATION_DECK, kMember);
    board.Activate(spell)
        .Choose({base, partner})
        .Trigger(fusion)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kRecall);
    board.Activate(trap)
        .Inspect([] {
          // The addition is optional, hence the check for a possible declaration and not a firm
          // one. Nothing was placed in either location, and the declaration is still expected.
          ExpectPossiblyDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0,
                                     LOCATION_GRAVE | LOCATION_EXTRA);
        })
        .Resolve();
  }
}

}  // namespace

// The Trap banished and returned, or its target banished and put back in the Graveyard, while its
// activation waits: each is a new card, and nothing is summoned.
TEST(Amazoness, TheTrapSummonsNothingIfItOrItsTargetCameBackANewCard) {
  for (bool itself : {true, false}) {
    SCOPED_TRACE(itself ? "the Trap" : "its target");
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card member = board.Place(me, LOCATION_GRAVE, kMember);
    board.Activate(trap)
        .Meanwhile([&] {
          if (itself) {
            BanishAndReturn(trap);
          } else {
            // The target ends in the same Graveyard it was chosen from, so checking its location
            // at resolution is not enough: the effect must notice that the card moved in between.
            Duel::Remove(member, POS_FACEUP, REASON_EFFECT);
            Duel::SendtoGrave(member, REASON_EFFECT | REASON_RETURN);
          }
        })
        .Resolve();
    EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
    // In both passes the trap must hold no card target, which shows that the bond was not made to
    // the returned card either.
    EXPECT_FALSE(trap.GetFirstCardTarget());
  }
}
