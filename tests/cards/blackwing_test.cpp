/*
 * Plays BLACKWING cards in a simulated duel and checks where the cards end up, their statistics
 * and the Life Points. A test lays out its own Board, starts a summon, an activation or an attack,
 * and chains the expected prompts onto the Play that comes back; Resolve() then carries it through
 * before the results are read. Meanwhile() slips an event in while a link waits, which separates
 * what is fixed at activation from what is read at resolution. Many tests first expect a refusal
 * and then place the missing card, so the order of the calls is part of the check.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
const Plain kMember = {.setcodes = {SET_BLACKWING}};

Plain Member(int level, CardType type = TYPE_NONE) {
  return {.type = type, .setcodes = {SET_BLACKWING}, .level = level};
}

// It carries no set code, so a Tuner made here is never the BLACKWING member among the materials;
// that part is left to the non-Tuner beside it.
Plain Tuner(int level) { return {.type = TYPE_TUNER, .attribute = ATTRIBUTE_DARK, .level = level}; }

// ---- Main Deck monsters

TEST(Blackwing, ASummonWithoutTributeNeedsAFaceupMemberAndTurnsAMonster) {
  struct Case {
    Position from, to;
    bool taken;
  };
  for (auto [from, to, taken] : {Case{POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE, true},
                                 {POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK, true},
                                 {POS_FACEUP_ATTACK, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, 11613567);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kMember, {.position = from});
    // The face-down member may not be tributed for a summon. If it could be, CanSummon might be
    // true through an ordinary Tribute Summon, and the refusal would say nothing about the missing
    // face-up member. The opponent's face-up member is there to show that it does not count
    // either.
    Card hidden = board.Place(me, LOCATION_MZONE, kMember, kSet);
    board.Affect(hidden, EFFECT_UNRELEASABLE_SUM, true);
    EXPECT_FALSE(board.CanSummon(card));
    Card member = board.Place(me, LOCATION_MZONE, kMember);
    Play play = board.Summon(card).Option(aux::Stringid(11613567, 0));
    (taken ? play.Trigger(card) : play.Decline(card)).Resolve();
    EXPECT_TRUE(member.IsOnField());
    EXPECT_FALSE(card.IsTributeSummoned());
    EXPECT_EQ(theirs.GetPosition(), to);
  }
}

TEST(Blackwing, SummonsFromTheHandNeedAMemberOfAnotherName) {
  for (Passcode code : {2009101, 28190303}) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, code);
    Card copy = board.Place(me, LOCATION_MZONE, code);
    board.Place(me, LOCATION_MZONE, kMember, kSet);
    EXPECT_FALSE(board.CanSpecialSummon(card));
    board.Place(me, LOCATION_MZONE, kMember);
    // Two of my monsters are face-up now, the copy and the new member. That is no obstacle for
    // 2009101, but it is for 28190303, which can come down once the copy is destroyed. The
    // face-down member remains and does not block it.
    EXPECT_EQ(board.CanSpecialSummon(card), code == 2009101) << "beside two face-up monsters";
    board.Destroy(opponent, copy).Resolve();
    board.SpecialSummon(card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  }
}

TEST(Blackwing, HalvingReadsTheStatisticsAtResolutionAndLasts) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 2009101);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
  // The gain of 600 arrives after the activation, so the ATK that is halved is 2000 + 600 = 2600,
  // which gives 1300; halving the value seen at activation would start from 2000. DEF is untouched
  // meanwhile and goes from 1500 to 750.
  board.Activate(card).Meanwhile([&] { theirs.UpdateAttack(600); }).Resolve();
  EXPECT_FALSE(board.CanActivate(card));
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1300);
  EXPECT_EQ(theirs.GetDefense(), 750);
}

TEST(Blackwing, TheReturnFromTheGraveyardIsOncePerDuel) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, 14785765);
  Card copy = board.Place(me, LOCATION_GRAVE, 14785765);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(card).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 7600);
  // Two turn ends bring my own turn round again, when a limit of once per turn would have run out.
  // The copy is still refused, so the use is counted for the name over the duel and not for the
  // single card.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Blackwing, OnAFullFieldTheReturnCostsAMonsterAndHurtsOnlyIfItSummons) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, 14785765);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Four face-down monsters and one face-up one fill the five Main Monster Zones. The Spell could
  // pay for the return on an open field, but returning it frees no zone here, so the face-up
  // monster is the sole choice.
  board.Fill(me, LOCATION_MZONE, 4, {}, kSet);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(card)
      .Offering({monster})
      .Meanwhile([&] { Duel::Remove(card, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Blackwing, AProtectedMemberDestroysWhatItAttacks) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, 16516630);
  Card spare = board.Place(me, LOCATION_GRAVE, 16516630);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  board.Attack(member, first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && first.IsReason(REASON_EFFECT));
  // Here the opponent's monster is the attacker and the member its target. The protection from
  // battle and from battle damage still holds, yet the attacker survives, because the destruction
  // applies when the member itself attacks.
  board.Do(opponent, [&](const Call&) { Duel::CalculateDamage(second, member); }).Resolve();
  EXPECT_TRUE(member.IsOnField() && second.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(spare));
}

// The target turned face-down and up, or taken, while the link waits is still the one it holds
// and is protected; banished and returned it is a new card and gets nothing. Once given, the
// protection and the destruction go when the member is turned face-down.
TEST(Blackwing, TheProtectionHoldsOnlyTheMemberThatStaysTheSame) {
  struct Case {
    WhileItWaits befalls;
    bool protected_;
  };
  for (auto [befalls, protected_] :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, 16516630);
    Card member = board.Place(me, LOCATION_MZONE, kMember);
    board.Activate(card).Choose({member}).Meanwhile([&] { befalls.befalls(member); }).Resolve();
    EXPECT_EQ(static_cast<bool>(member.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE)), protected_);
    EXPECT_EQ(static_cast<bool>(member.IsHasEffect(EFFECT_AVOID_BATTLE_DAMAGE)), protected_);
  }

  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, 16516630);
  Card member = board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_BLACKWING}, .attack = 500});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Activate(card).Choose({member}).Resolve();
  board.Do(opponent, [&](const Call&) { TurnFaceDownAndUp(member); }).Resolve();
  EXPECT_FALSE(member.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE));
  // With the protection gone the battle runs as usual: 500 ATK into 1000 leaves the foe standing,
  // sends the member to the Graveyard and costs me 1000 - 500 = 500.
  board.Attack(member, foe).Resolve();
  EXPECT_TRUE(foe.IsOnField());
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 500);
}

TEST(Blackwing, ANormalSummonRevivesASmallMemberInDefense) {
  for (auto [code, place] : {std::pair{17465972, LOCATION_REMOVED}, {22835145, LOCATION_GRAVE}}) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, code);
    Card wanted = board.Place(me, place, Member(4));
    board.Place(me, place, code);  // can never be Special Summoned
    // Level 5 is one too high, the next card has no set code, and the last is banished face-down.
    // Offering() names the Level 4 member alone, so each of these has to be left out.
    board.Place(me, place, Member(5));
    board.Place(me, place);
    board.Place(me, LOCATION_REMOVED, kMember, {.position = POS_FACEDOWN});
    board.Summon(card).Trigger(card).Offering({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(wanted.GetPosition(), POS_FACEUP_DEFENSE);
  }
}

TEST(Blackwing, FeatherCountersCountTheOpposingCardsAtResolution) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, 17465972);
  Card dragon = board.Place(me, LOCATION_MZONE, CARD_BLACK_WINGED_DRAGON);
  EXPECT_FALSE(board.CanActivate(card));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // Three opposing cards are there at activation, two monsters and a Trap; one monster is
  // destroyed while the link waits, so 3 - 1 = 2 counters are placed. The Option picks the
  // counters; the test below has no Dragon and is asked nothing.
  board.Activate(card)
      .Option(aux::Stringid(17465972, 2))
      .Meanwhile([&] { Duel::Destroy(theirs[0], REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(dragon.GetCounter(COUNTER_FEATHER), 2);
}

TEST(Blackwing, EachOpposingMonsterGetsOneMarkerAtMost) {
  constexpr CounterKind kMarker{0x1002};
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, 17465972);
  Card copy = board.Place(me, LOCATION_GRAVE, 17465972);
  Card early = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, kSet);
  board.Activate(card).Resolve();
  // The sole face-up opposing monster has its marker already and the other lies face-down, so the
  // copy finds nothing to mark. The arrival of `late` opens the activation again, and `early` is
  // passed over.
  EXPECT_FALSE(board.CanActivate(copy));
  Card late = board.Place(opponent, LOCATION_MZONE);
  board.Activate(copy).Resolve();
  EXPECT_EQ(early.GetCounter(kMarker), 1);
  EXPECT_EQ(late.GetCounter(kMarker), 1);
}

TEST(Blackwing, ALevelMovesByOneOncePerTurn) {
  struct Case {
    // `description` is the index of the text to pick, 1 for up and 2 for down; 0 means that no
    // question comes, as at Level 1, which can only go up, to 2.
    int level, description, result;
  };
  // Level 1 leaves nothing to ask.
  for (auto [level, description, result] : {Case{4, 1, 5}, {4, 2, 3}, {1, 0, 2}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, 19462747);
    Card copy = board.Place(me, LOCATION_HAND, 19462747);
    Card member = board.Place(me, LOCATION_MZONE, Member(level));
    // This card arrives by an effect and the copy below by a Normal Summon, so the missing second
    // offer shows that both kinds of summon share one use per turn.
    Play play = board.SummonByEffect(card).Trigger(card).Choose(member);
    (description ? play.Option(aux::Stringid(19462747, description)) : play).Resolve();
    EXPECT_EQ(member.GetLevel(), result);
    board.Summon(copy).NeverOffering(copy).Resolve();
  }
}

// A member turned face-down before the change resolves keeps its Level once flipped.
TEST(Blackwing, ALevelDoesNotMoveOnAMemberTurnedFaceDown) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 19462747);
  Card member = board.Place(me, LOCATION_MZONE, Member(4));
  board.Summon(card)
      .Trigger(card)
      .Choose(member)
      .Option(aux::Stringid(19462747, 1))
      .Meanwhile([&] { Duel::ChangePosition(member, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, member, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(member.GetLevel(), 4);
}

TEST(Blackwing, TheEndPhaseDamageComesOnlyFromACardThatArrivedThisTurn) {
  Board board;
  Card stays = board.Place(me, LOCATION_DECK, 19462747);
  Card leaves = board.Place(me, LOCATION_HAND, 19462747);
  // Both cards reach the Graveyard this turn, one from the Deck and one from the hand, but one is
  // then banished. The loss at the end of the turn is 8000 - 7000 = 1000, from the card that
  // stayed. A turn later it still lies there and takes nothing, since it did not arrive in that
  // turn.
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(stays + leaves, REASON_EFFECT); }).Resolve();
  board.Banish(me, leaves).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(Blackwing, OnlyTheOpponentsDirectAttackSummonsTheGuard) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, 26775203);
  Card theirs = board.Place(opponent, LOCATION_HAND, 26775203);
  Card blocker = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 3);
  // This attack has a target, so the guard is not offered. It also clears the blocker with its 0
  // ATK off my field, which lets the next two attacks be direct.
  board.Attack(attackers[0], blocker).NeverOffering(card).Resolve();
  board.Attack(attackers[1]).Decline(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  board.Attack(attackers[2]).NeverOffering(theirs).Trigger(card).By(opponent).No().Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

// The attacker declared a direct attack as the opponent's, though an earlier link's cost has
// banished it since, to my side for one of mine that the opponent took.
TEST(Blackwing, TheGuardAnswersADirectAttackerBanishedBeforeItsLink) {
  for (Player owner : {opponent, me}) {
    SCOPED_TRACE(owner == opponent ? "the opponent's own attacker" : "an attacker of mine");
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_HAND, 26775203);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {}, {.owner = owner});
    // Being mandatory, the attacker's trigger takes the first link and pays its cost, its own
    // banishment, before the guard's link is built. By then the attacker is no longer on the
    // field, so the guard cannot rely on where it lies or who controls it.
    board.BanishesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, /*forced=*/true);
    board.Attack(attacker).Forced(attacker).Trigger(card).Resolve();
    ASSERT_TRUE(attacker.IsLocation(LOCATION_REMOVED) && attacker.IsControler(owner));
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Blackwing, TheGuardSwapsItsStatisticsForTheTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 26775203);
  board.Activate(card).Resolve();
  EXPECT_EQ(card.GetAttack(), card.GetTextDefense());
  EXPECT_EQ(card.GetDefense(), card.GetTextAttack());
  EXPECT_FALSE(board.CanActivate(card)) << "once per turn";
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
}

// The swap is always registered: turned face-down before it resolves, the guard has it once
// flipped; returned to the hand, it is out of the swap's reach.
TEST(Blackwing, TheGuardTurnedFaceDownBeforeItsSwapHasItOnceFlipped) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 26775203);
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, card, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(card.GetAttack(), card.GetTextDefense());
  EXPECT_EQ(card.GetDefense(), card.GetTextAttack());

  Board left;
  Card returned = left.Place(me, LOCATION_MZONE, 26775203);
  left.Activate(returned).Meanwhile([&] { Duel::SendtoHand(returned, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(returned.IsHasEffect(EFFECT_SWAP_BASE_AD));
}

TEST(Blackwing, BattleProtectionIsCountedAndDoesNotStopEffects) {
  // `times` is the number of battles that the card survives. With 2 there are three attackers of
  // 3000 ATK: the card must still be there before the third attack and gone after it. The copy has
  // fought no battle, yet an effect destroys it.
  for (auto [code, times] : {std::pair{28190303, 1}, {17994645, 2}}) {
    SCOPED_TRACE(code);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, code);
    Card copy = board.Place(me, LOCATION_MZONE, code);
    for (Card attacker : board.Fill(opponent, LOCATION_MZONE, times + 1, {.attack = 3000})) {
      ASSERT_TRUE(card.IsOnField());
      board.Attack(attacker, card).Resolve();
    }
    board.Destroy(opponent, copy).Resolve();
    EXPECT_FALSE(card.IsOnField() || copy.IsOnField());
  }
}

// ---- Synchro Monsters

TEST(Blackwing, SynchroMaterials) {
  struct Case {
    Passcode code;
    bool two_non_tuners, any_tuner;
  };
  for (auto [code, two_non_tuners, any_tuner] : {Case{10602628, true, false},
                                                 {16051717, true, true},
                                                 {17377751, true, true},
                                                 {17994645, false, true},
                                                 {23338098, true, true}}) {
    SCOPED_TRACE(code);
    // Beside one more non-Tuner, which brings the Levels to `off` above the right sum.
    auto accepts = [code = code](std::vector<Plain> materials, int off = 0) {
      Board board;
      Card synchro = board.Place(me, LOCATION_EXTRA, code);
      // The last non-Tuner takes whatever Level is left over. For a Synchro of Level 6 and
      // materials of 2 and 1 it gets 6 - 2 - 1 = 3. With `off` at 1 and a Tuner of 2 it gets 7 - 2
      // = 5, and the sum of 7 is one too many.
      int missing = synchro.GetLevel() + off;
      for (const Plain& plain : materials)
        missing -= board.Place(me, LOCATION_MZONE, plain).GetLevel();
      board.Place(me, LOCATION_MZONE, {.level = missing});
      return board.CanSpecialSummon(synchro);
    };
    EXPECT_TRUE(accepts({Tuner(2)}));
    // The three Levels add up only when all of them are used, so a card that accepts just one
    // non-Tuner cannot get by with two of the three.
    EXPECT_EQ(accepts({Tuner(2), {.level = 1}}), two_non_tuners);
    EXPECT_EQ(accepts({{.type = TYPE_TUNER, .level = 2}}), any_tuner);
    EXPECT_FALSE(accepts({Tuner(2)}, 1));
    EXPECT_FALSE(accepts({Tuner(2), Tuner(1)}));
    EXPECT_FALSE(accepts({{.level = 2}}));
  }
}

// Lays out a DARK Tuner and a non-Tuner, and begins the Synchro Summon with them.
Play SynchroSummon(Board& board, Card synchro, bool with_member = false) {
  Card tuner = board.Place(me, LOCATION_MZONE, Tuner(2));
  int rest = synchro.GetLevel() - 2;
  Card other = board.Place(me, LOCATION_MZONE, with_member ? Member(rest) : Plain{.level = rest});
  // The Play is returned unresolved, so that the caller can still answer the triggers of the
  // summon; the caller has to call Resolve().
  return board.SpecialSummon(synchro).Choose({tuner, other});
}

TEST(Blackwing, AMemberAmongItsMaterialsMakesATunerOfThatSummonOnly) {
  for (Passcode code : {16051717, 17994645, 23338098}) {
    SCOPED_TRACE(code);
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, code);
    SynchroSummon(board, synchro, /*with_member=*/true).Resolve();
    board.Do(opponent, [&](const Call& call) { step::NegateMonster(call.Handler(), synchro); })
        .Resolve();
    EXPECT_TRUE(synchro.IsType(TYPE_TUNER));

    // Revived from the Graveyard by an effect it has no materials, and after its return to the
    // Extra Deck it is summoned with materials that hold no member. Neither summon may inherit the
    // Tuner type from the first.
    board.Destroy(opponent, synchro).Resolve();
    board.SummonByEffect(synchro).Resolve();
    // A card that failed to arrive would be no Tuner either, so its being on the field is asked as
    // well.
    EXPECT_TRUE(synchro.IsOnField() && !synchro.IsType(TYPE_TUNER));

    board.Do(me, [&](const Call&) { Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_EFFECT); })
        .Resolve();
    SynchroSummon(board, synchro).Resolve();
    EXPECT_TRUE(synchro.IsOnField() && !synchro.IsType(TYPE_TUNER));
  }
}

// An effect that only treats it as Synchro Summoned brings no materials, and the member of an
// earlier life is not the new card's.
TEST(Blackwing, ASynchroSummonWithoutMaterialsMakesNoTuner) {
  for (Passcode code : {16051717, 17994645, 23338098}) {
    SCOPED_TRACE(code);
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, code);
    SynchroSummon(board, synchro, /*with_member=*/true).Resolve();
    ASSERT_TRUE(synchro.IsType(TYPE_TUNER));
    board.Do(me, [&](const Call&) { Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_EFFECT); })
        .Resolve();
    board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO, .ignore_revive_limit = true})
        .Resolve();
    EXPECT_TRUE(synchro.IsSynchroSummoned() && !synchro.IsType(TYPE_TUNER));
  }
}

TEST(Blackwing, OneNormalSummonClimbsThroughTwoSynchroMonsters) {
  Board board;
  Card starter = board.Place(me, LOCATION_HAND, 16516630);
  Card tuner = board.Place(me, LOCATION_HAND, 2009101);
  Card waiting = board.Place(me, LOCATION_MZONE, 26775203);
  Card small = board.Place(me, LOCATION_EXTRA, 17994645);
  Card big = board.Place(me, LOCATION_EXTRA, 23338098);
  // The starter is the member of another name that lets 2009101 come from the hand. These two make
  // the small Synchro, which has a member among its materials, is therefore a Tuner and can serve
  // for the big one together with the waiting monster. Each step needs the one before.
  board.Summon(starter).Resolve();
  board.SpecialSummon(tuner).Resolve();
  board.SpecialSummon(small).Choose({tuner, starter}).Resolve();
  board.SpecialSummon(big).Choose({small, waiting}).Resolve();
  // The Spell has the set code but is no monster, and the member lies in the opponent's Graveyard,
  // so neither adds to the ATK. Counted are the four of mine used as materials: starter, tuner,
  // small and waiting, for 4 * 300 = 1200.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_BLACKWING}});
  board.Place(opponent, LOCATION_GRAVE, kMember);
  EXPECT_EQ(big.GetAttack(), big.GetTextAttack() + 4 * 300);
}

TEST(Blackwing, DestroyedIntoTheGraveyardItRevivesAnotherWingedSynchro) {
  Board board;
  Card banished = board.Place(me, LOCATION_MZONE, 23338098);
  Card card = board.Place(me, LOCATION_MZONE, 23338098);
  Card wanted = board.Place(me, LOCATION_GRAVE, 17994645);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WINGEDBEAST});
  Card giant = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Do(opponent, [&](const Call&) { Duel::Destroy(banished, REASON_EFFECT, LOCATION_REMOVED); })
      .NeverOffering(banished)
      .Resolve();
  board.Attack(card, giant).Trigger(card).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
}

TEST(Blackwing, ItTakesTheLevelOfTheMemberThatReachesTheGraveyard) {
  for (bool redirected : {false, true}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, 10602628);
    Card sent = board.Place(me, LOCATION_DECK, Member(1));
    board.Place(me, LOCATION_DECK);
    // The redirect banishes the member on its way, so it never reaches the Graveyard, and the
    // Synchro keeps its original Level although the trigger was used.
    if (redirected) board.Affect(sent, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    SynchroSummon(board, synchro).Trigger(synchro).Offering({sent}).Resolve();
    EXPECT_EQ(synchro.GetLevel(), redirected ? synchro.GetOriginalLevel() : 1);
  }
}

TEST(Blackwing, TheTriggersOfItsSynchroSummonMayBeDeclined) {
  for (auto [code, from] : {std::pair{10602628, LOCATION_DECK}, {17377751, LOCATION_HAND}}) {
    SCOPED_TRACE(code);
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, code);
    Card member = board.Place(me, from, Member(1));
    SynchroSummon(board, synchro).Decline(synchro).Resolve();
    EXPECT_TRUE(member.IsLocation(from));
    EXPECT_EQ(synchro.GetLevel(), synchro.GetOriginalLevel());
  }
}

TEST(Blackwing, ItTakesOverWhatItDestroyedEvenAtTheCostOfItself) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 10602628);
  // With the Synchro these four fill the five zones. Banishing the member from the Graveyard would
  // leave no room for the victim, so the Synchro itself is the one cost offered, and the zone it
  // leaves makes the room.
  board.Fill(me, LOCATION_MZONE, 4);
  board.Place(me, LOCATION_GRAVE, kMember);  // would free no zone
  Card victim = board.Place(opponent, LOCATION_MZONE);
  board.Attack(synchro, victim).Trigger(synchro).Offering({synchro}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(victim.IsLocation(LOCATION_MZONE) && victim.IsControler(me));
  EXPECT_EQ(victim.GetPosition(), POS_FACEUP_DEFENSE);
}

// The destroyed attacker's own trigger banishes it from the Graveyard as its cost before the
// Synchro's link is activated: the monster in banishment is not the one destroyed, and stays there.
TEST(Blackwing, ItTakesOverNoVictimThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, 10602628);
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
  board.BanishesItselfOn(victim, EVENT_BATTLE_DESTROYED);
  board.Attack(victim, synchro).Trigger(victim).NeverOffering(synchro).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
}

// Its cost may banish the very monster that it destroyed, where its player owns that BLACKWING:
// the monster in banishment is not the one destroyed, and stays there.
TEST(Blackwing, ItTakesOverNoVictimThatItsOwnCostBanished) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 10602628);
  // Owned by me, the victim goes to my Graveyard when it is destroyed, and there it is a BLACKWING
  // that can pay the cost as well as the Synchro can.
  Card victim = board.Place(opponent, LOCATION_MZONE, kMember, {.owner = me});
  board.Attack(synchro, victim)
      .Trigger(synchro)
      .Offering({synchro, victim})
      .Choose({victim})
      .Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
}

// What befalls the Synchro while its link waits does not matter, since the text asks nothing of it
// at resolution; the destroyed monster banished while the link waits is another card and stays.
TEST(Blackwing, ItTakesOverTheVictimWhateverBefallsItselfWhileItsLinkWaits) {
  struct Case {
    const char* what;
    std::function<void(Card synchro, Card victim)> befalls;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"the Synchro turned face-down and up", [](Card s, Card) { TurnFaceDownAndUp(s); }, true},
      {"the Synchro banished and returned", [](Card s, Card) { BanishAndReturn(s); }, true},
      {"the victim banished", [](Card, Card v) { Duel::Remove(v, POS_FACEUP, REASON_EFFECT); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, 10602628);
    // The member pays the cost, so the Synchro remains on the field and something can still befall
    // it there.
    Card member = board.Place(me, LOCATION_GRAVE, kMember);
    Card victim = board.Place(opponent, LOCATION_MZONE);
    board.Attack(synchro, victim)
        .Trigger(synchro)
        .Choose({member})
        .Meanwhile([&] { c.befalls(synchro, victim); })
        .Resolve();
    EXPECT_EQ(victim.IsLocation(LOCATION_MZONE) && victim.IsControler(me), c.taken);
  }
}

TEST(Blackwing, ItTakesOverOnlyOneDestroyedMonsterATurn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 10602628);
  // With two members a cost is still at hand after the second battle, and the extra attack lets
  // the Synchro fight twice. The missing second offer is then due to the limit and not to a lack
  // of means.
  Group members = board.Fill(me, LOCATION_GRAVE, 2, kMember);
  Group victims = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Affect(synchro, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(synchro, victims[0]).Trigger(synchro).Choose(members[0]).Resolve();
  EXPECT_TRUE(victims[0].IsLocation(LOCATION_MZONE) && victims[0].IsControler(me));
  board.Attack(synchro, victims[1]).NeverOffering(synchro).Resolve();
  EXPECT_TRUE(victims[1].IsLocation(LOCATION_GRAVE));
}

TEST(Blackwing, ItDestroysACardForEachOtherMember) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, 16051717);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // The Synchro does not count itself, so alone it cannot be activated. With two members beside
  // it, it takes two targets out of the three opposing cards.
  EXPECT_FALSE(board.CanActivate(synchro));
  board.Fill(me, LOCATION_MZONE, 2, kMember);
  board.Activate(synchro)
      .Choose({theirs[0], set})
      .Meanwhile([&] { Duel::SendtoHand(set, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(set.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(synchro));
}

TEST(Blackwing, ItLeavesTheExtraDeckOnlyBySynchroSummonAndBringsANegatedNonTuner) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, 17377751);
  Card wanted = board.Place(me, LOCATION_HAND, 28190303);
  board.Place(me, LOCATION_HAND, Member(4, TYPE_TUNER));
  board.Place(me, LOCATION_HAND, Member(5));
  board.Do(me, [&](const Call& call) { EXPECT_FALSE(synchro.IsCanBeSpecialSummoned(call.e, me)); })
      .Resolve();
  SynchroSummon(board, synchro).Trigger(synchro).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsOnField() && wanted.IsDisabled());

  // With a member in the hand again, the Synchro revived from the Graveyard still offers nothing,
  // since its trigger belongs to the Synchro Summon.
  board.Place(me, LOCATION_HAND, kMember);
  board.Destroy(opponent, synchro).Resolve();
  board.SummonByEffect(synchro).NeverOffering(synchro).Resolve();
  EXPECT_TRUE(synchro.IsOnField());
}

// ---- Traps

TEST(Blackwing, ACopiedTrapChoosesItsOwnTargetAndCostsNothingMore) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 22628574);
  Card member = board.Place(me, LOCATION_HAND, kMember);
  board.Place(opponent, LOCATION_GRAVE, 22628574);
  Card trap = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Card continuous = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Activation(trap)
      .SetCost(Cost::PayLP(9000))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
  Activation(continuous).Register();
  EXPECT_FALSE(board.CanActivate(card));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Activate(card)
      .Offering({member})
      .Offering({trap})
      .Choose(theirs[0])
      .Inspect([&] {
        // The target of the link is the monster chosen through the copied effect and not the Trap
        // it was copied from. Checking another card against the link follows the copied effect
        // too: the second opposing monster would do, the Trap would not.
        EXPECT_TRUE(Duel::GetChainInfo(1).target_cards.Equal(theirs[0]));
        EXPECT_FALSE(Duel::GetOperationInfo(1, CATEGORY_DESTROY));
        EXPECT_TRUE(Duel::CheckChainTarget(1, theirs[1]));
        EXPECT_FALSE(Duel::CheckChainTarget(1, trap));
      })
      .Resolve();
  for (Card gone : {member, trap, theirs[0]}) EXPECT_TRUE(gone.IsLocation(LOCATION_GRAVE));
}

TEST(Blackwing, ACopiedTrapKeepsItsEventAndItsLabelObject) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_SZONE, 22628574);
  board.Place(me, LOCATION_HAND, kMember);
  Card monster = board.Place(opponent, LOCATION_HAND);
  Card trap = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Activation(trap, EVENT_SUMMON_SUCCESS)
      .SetTarget([](const Call& call) {
        if (!call.IsProbe()) call.e.SetLabelObject(call.eg.GetFirst());
        return true;
      })
      .SetOperation([](const Call& call) {
        // Destroys the overlap of the event's cards and the stored one. If the copy lost either
        // its event or its label object, the overlap would be empty and the monster would survive.
        Duel::Destroy(call.eg & call.e.GetLabelObject<Card>(), REASON_EFFECT);
      })
      .Register();
  EXPECT_FALSE(board.CanActivate(card));
  board.Summon(monster).Respond(card).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(Blackwing, ATributeLendsItsCurrentAttackToASynchroInTheDamageStep) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 25435080);
  Card synchro = board.Place(me, LOCATION_MZONE, Member(6, TYPE_SYNCHRO));
  EXPECT_FALSE(board.CanActivate(card));
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  member.UpdateAttack(500);
  // With the cost skipped there is no tribute whose ATK could be lent, and the activation is
  // refused even though a member is there to be tributed.
  EXPECT_FALSE(card.CheckActivateEffect({.ignore_cost = true}));
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Attack(synchro).RespondWhen(Duel::IsDamageStep, card).Respond(watcher).Resolve();
  EXPECT_TRUE(member.IsReason(REASON_RELEASE));
  // The tribute had 1000 + 500 = 1500 ATK, so the Synchro hits with 1000 + 1500 = 2500, and 8000 -
  // 2500 = 5500. The other 100 come from the watcher, which answers the targeting.
  EXPECT_EQ(Duel::GetLP(opponent), 5500 + 100) << "the Synchro was targeted";
  board.EndTurn().Resolve();
  EXPECT_EQ(synchro.GetAttack(), 1000);
}

TEST(Blackwing, ATargetTurnedFaceDownGetsNothing) {
  struct Case {
    Passcode code;
    Location from;
    Player holder;
    Code given;
  };
  for (auto [code, from, holder, given] :
       {Case{2009101, LOCATION_MZONE, opponent, EFFECT_SET_ATTACK_FINAL},
        {16516630, LOCATION_GRAVE, me, EFFECT_INDESTRUCTABLE_BATTLE},
        {25435080, LOCATION_SZONE, me, EFFECT_UPDATE_ATTACK}}) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, from, code);
    Card target = board.Place(holder, LOCATION_MZONE, Member(6, TYPE_SYNCHRO));
    // It can be the tribute for 25435080 and gives 16516630 a second possible target, which is why
    // that card alone gets a Choose below.
    board.Place(me, LOCATION_MZONE, kMember);
    Play play = board.Activate(card);
    (code == 16516630 ? play.Choose(target) : play)
        .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_FALSE(target.IsHasEffect(given));
  }
}

}  // namespace
