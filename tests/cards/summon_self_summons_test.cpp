/*
 * Checks seven cards that wait in the hand and Special Summon themselves in answer to another
 * monster's summon. Each test puts the card in hand, makes a summon that does or does not meet its
 * condition, and reads from its location whether it came. Further tests follow what the card does
 * once it has arrived or been used as material: locks, Level and position changes, destruction.
 * Where the summon belongs to the opponent, the Board is mostly created with the opponent as turn
 * player.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Passcodes of the cards under test, each named for the summon it answers or for what it does on
// arrival.
constexpr Passcode kLevelThreeAnswer = 19353570, kInsectAnswer = 19301729, kWaterAnswer = 20838380,
                   kMachineAnswer = 13647631, kExtraAnswer = 15721123, kLockAnswer = 17063599,
                   kFacedownAnswer = 25137581;

TEST(SummonSelfSummons, LevelThreeAnswerWantsYourNormalSummonOfALevelThree) {
  struct Case {
    Player by;
    int level;
    bool normal, offered;
  };
  // Only the first element names Case. A nested brace list gives no type of its own, so the list's
  // type is deduced from that one.
  for (auto [by, level, normal, offered] : {Case{me, 3, true, true},
                                            {me, 4, true, false},
                                            {opponent, 3, true, false},
                                            {me, 3, false, false}}) {
    // The summoning player must be the turn player to make a Normal Summon, so the board is set up
    // for that side in each case.
    Board board({.turn_player = by});
    Card c = board.Place(me, LOCATION_HAND, kLevelThreeAnswer);
    Card monster = board.Place(by, LOCATION_HAND, {.level = level});
    // The last case has the right player and the right level but arrives by an effect, which must
    // not count.
    if (!normal) {
      board.SummonByEffect(monster).Resolve();
    } else if (offered) {
      board.Summon(monster).Trigger(c).Resolve();
    } else {
      board.Summon(monster).Resolve();
    }
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), offered) << level;
    if (offered) {
      // Once summoned this way, the card must be refused as Synchro Material.
      EXPECT_FALSE(c.IsCanBeSynchroMaterial());
    }
  }
}

TEST(SummonSelfSummons, WaterAnswerWantsOneOfYourFishSeaSerpentsOrAquas) {
  struct Case {
    Race race;
    Player owner;
    bool offered;
  };
  for (auto [race, owner, offered] : {Case{RACE_AQUA, me, true},
                                      {RACE_SEASERPENT, me, true},
                                      {RACE_FISH, me, true},
                                      {RACE_WARRIOR, me, false},
                                      {RACE_AQUA, opponent, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kWaterAnswer);
    // The owner both holds and summons the monster, so the last case, an Aqua of the opponent,
    // shows that the race alone is not enough.
    Card monster = board.Place(owner, LOCATION_GRAVE, {.race = race});
    if (offered) {
      board.SummonByEffect(monster).Trigger(c).Resolve();
    } else {
      board.SummonByEffect(monster).Resolve();
    }
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), offered);
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kWaterAnswer);
  // The cases above use Special Summons. This one shows that a Normal Summon is answered too and
  // that the answer may be refused.
  board.Summon(board.Place(me, LOCATION_HAND, {.race = RACE_FISH})).Decline(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
}

TEST(SummonSelfSummons, MachineAnswerArrivesHalvedOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kMachineAnswer);
  Card second = board.Place(me, LOCATION_HAND, kMachineAnswer);
  // Right race, wrong attribute, so the condition needs both. The summon must also leave the
  // once-per-turn limit untouched for the next one.
  Card wind = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE});
  board.SummonByEffect(wind).Resolve();  // not an EARTH monster: not offered
  Card earth = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH, .race = RACE_MACHINE});
  board.Summon(earth).Trigger(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(c.GetAttack(), 900);
  EXPECT_EQ(c.GetDefense(), 600);
  // A second qualifying summon in the same turn. Without it, the other copy would have had nothing
  // to answer.
  Card another =
      board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_EARTH, .race = RACE_MACHINE});
  board.SummonByEffect(another).Resolve();  // the second copy is not offered this turn
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

// The delayed answers come also after a summon amid an effect that goes on to a new moment.
TEST(SummonSelfSummons, DelayedAnswersAnswerASummonAmidAnEffect) {
  for (Passcode code : {kMachineAnswer, kLockAnswer}) {
    // The two cards watch different players: the Machine answers its owner's summon, the lock card
    // the opponent's. Turn player, summoned monster and the card used up afterwards all follow
    // from this.
    Player summoner = code == kMachineAnswer ? me : opponent;
    Board board({.turn_player = summoner});
    Card c = board.Place(me, LOCATION_HAND, code);
    Card summoned =
        code == kMachineAnswer
            ? board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_EARTH, .race = RACE_MACHINE})
            : board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2000});
    // The Play is kept in a variable because one step is added for only one of the cards. The
    // calls change play itself, so what they return is dropped.
    Play play = board.SummonAmidEffect(summoned, board.Place(summoner, LOCATION_HAND));
    (void)play.Trigger(c);
    if (code == kLockAnswer) (void)play.Decline(c);  // its lock, offered next
    play.Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE)) << code;
  }
}

TEST(SummonSelfSummons, MachineAnswerDetachedForAnXyzEffectDestroys) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card c = board.Attach(xyz, kMachineAnswer);
  // Gives the Xyz Monster an effect that does nothing except detach a material as its cost. The
  // destruction seen afterwards can then come only from the detached card.
  Ignition(xyz, LOCATION_MZONE).SetCost(Cost::DetachFromSelf()).SetOperation({}).Register();
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(xyz).Trigger(c).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(SummonSelfSummons, MachineAnswerSentOtherwiseFromAnXyzDoesNothing) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card c = board.Attach(xyz, kMachineAnswer);
  board.Place(opponent, LOCATION_MZONE);
  // Leaves the Xyz Monster as in the test above, but not to pay for an effect. The opponent again
  // has a monster to destroy, so the trigger is not missing for want of a target.
  board.SendToGrave(me, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(SummonSelfSummons, ExtraAnswerIsUnaffectedOnlyByTargetingMonsterEffects) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kExtraAnswer);
  Card main = board.Place(opponent, LOCATION_GRAVE);
  board.SummonByEffect(main).Resolve();  // not from the Extra Deck: not offered
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(extra).Trigger(c).Resolve();
  ASSERT_TRUE(c.IsLocation(LOCATION_MZONE));
  // The target is a monster on the other side from the opponent's view, and c is the only one
  // there. The same action is then repeated from a Spell, so that the type of the source is all
  // that differs.
  Card monster =
      board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(monster).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  Card spell =
      board.PlaceQuick(opponent, TYPE_SPELL, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(spell).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(SummonSelfSummons, ExtraAnswerTakesNonTargetingMonsterEffects) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kExtraAnswer);
  board.SummonByEffect(board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION}))
      .Trigger(c)
      .Resolve();
  // The operation destroys c without targeting it, and the last argument makes its source a
  // monster. The protection needs both a monster effect and a target, so c is destroyed.
  board
      .Do(
          opponent, [c](const Call&) { Duel::Destroy(c, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(SummonSelfSummons, LockAnswerWantsTwoThousandAttackAndLocksWhileItStays) {
  // 2000 ATK is enough and 1900 is not, which places the lower bound between them or at 2000
  // itself.
  for (auto [attack, offered] : {std::pair(2000, true), {1900, false}}) {
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kLockAnswer);
    Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = attack});
    if (!offered) {
      board.SummonByEffect(extra).Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
      continue;
    }
    // Two triggers of the same card in a row: the first summons it from the hand, the second is
    // its lock, which starts on arrival.
    board.SummonByEffect(extra).Trigger(c).Trigger(c).Resolve();
    ASSERT_TRUE(c.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(extra.IsHasEffect(EFFECT_CANNOT_TRIGGER));
    // Shows that the lock is tied to the card: once it leaves the field, the monster is free
    // again.
    board.Destroy(opponent, c).Resolve();
    EXPECT_FALSE(extra.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  }
}

// Its lock waits for the end of what summoned it from the hand.
TEST(SummonSelfSummons, LockAnswerSummonedAmidAnEffectLocks) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kLockAnswer);
  // Placed straight onto the field, with no summon played out. The last argument records it as
  // Fusion Summoned, so the lock has a monster to hold.
  Card extra = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION},
                           {.summoned = SUMMON_TYPE_FUSION});
  board.SummonAmidEffect(c, board.Place(me, LOCATION_HAND)).Trigger(c).Resolve();
  EXPECT_TRUE(extra.IsHasEffect(EFFECT_CANNOT_TRIGGER));
}

TEST(SummonSelfSummons, LockAnswerOncePerTurnAndOnlyWhileFaceup) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kLockAnswer);
  Card second = board.Place(me, LOCATION_HAND, kLockAnswer);
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2000});
  board.SummonByEffect(extra)
      .Trigger(c)
      .Trigger(c)
      .Meanwhile([c] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(extra.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  Card another = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2000});
  board.SummonByEffect(another).Resolve();  // the second copy is not offered this turn
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

// Banished and returned while its lock waits, the card is a new one on the field: it holds no link
// to keep the monster by, and the monster is not locked.
TEST(SummonSelfSummons, LockAnswerThatMovedOnWhileItsLockWaitsLocksNothing) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kLockAnswer);
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2000});
  board.SummonByEffect(extra)
      .Trigger(c)
      .Trigger(c)
      .Meanwhile([c] { BanishAndReturn(c); })
      .Resolve();
  // The card is on the field and face-up again, so neither its place nor its position explains why
  // nothing is locked.
  ASSERT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsFaceup());
  EXPECT_FALSE(extra.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  EXPECT_EQ(c.GetCardTargetCount(), 0);
}

TEST(SummonSelfSummons, LockAnswerLocksOnlyAFaceupTargetOncePerTurn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kLockAnswer);
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 2000});
  board.SummonByEffect(extra)
      .Trigger(c)
      .Trigger(c)
      .Meanwhile([extra] { Duel::ChangePosition(extra, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(extra.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  Card second = board.Place(me, LOCATION_HAND, kLockAnswer);
  // A fresh monster for the lock to take, so that the second copy's silence comes from the limit
  // and not from an empty choice.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION}, {.summoned = SUMMON_TYPE_FUSION});
  board.SummonByEffect(second).Resolve();  // from the hand, but its lock was used this turn
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(SummonSelfSummons, LockAnswerSummonedFromTheGraveyardLocksNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kLockAnswer);
  // A monster it could lock is present, so the place the card was summoned from is what decides.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION}, {.summoned = SUMMON_TYPE_FUSION});
  board.SummonByEffect(c).Resolve();  // its lock is not offered
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(SummonSelfSummons, FacedownAnswerFlipsInTheEndPhaseAndDestroysTheSpecialSummoned) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kFacedownAnswer);
  Card summoned = board.Place(opponent, LOCATION_GRAVE);
  // Marked as Normal Summoned, so that it must survive the destruction in the End Phase.
  Card normal = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_NORMAL});
  board.SummonByEffect(summoned)
      .Trigger(c)
      .Inspect([c] {
        ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, c, me);
        std::optional<OperationInfo> flip = Duel::GetPossibleOperationInfo(1, CATEGORY_POSITION);
        ASSERT_TRUE(flip.has_value());
        EXPECT_TRUE(flip->cards.Equal(c));
        EXPECT_EQ(flip->player, me);
      })
      .Resolve();
  ASSERT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(c.IsPosition(POS_FACEDOWN_DEFENSE));
  // It lies face-down, yet the opponent must have been shown which card was set.
  EXPECT_TRUE(board.WasShown(c, opponent));
  // The End Phase trigger is forced and destroys Special Summoned monsters. Having come by its own
  // effect, the card is one of them and goes to the Graveyard together with the other.
  board.EndTurn().Forced(c).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE) && c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
}

TEST(SummonSelfSummons, FacedownAnswerOncePerTurn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kFacedownAnswer);
  Card second = board.Place(me, LOCATION_HAND, kFacedownAnswer);
  board.SummonByEffect(board.Place(opponent, LOCATION_GRAVE)).Trigger(c).Resolve();
  board.SummonByEffect(board.Place(opponent, LOCATION_GRAVE)).Resolve();  // not offered again
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(SummonSelfSummons, FacedownAnswerFlippedOutsideTheEndPhaseDestroysNothing) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kFacedownAnswer);
  Card summoned = board.Place(opponent, LOCATION_GRAVE);
  board.SummonByEffect(summoned).Trigger(c).Resolve();
  // The flip must do nothing in this phase, though there is a Special Summoned monster to destroy.
  board.ChangePosition(opponent, c, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE) && c.IsLocation(LOCATION_MZONE));
}

TEST(SummonSelfSummons, InsectAnswerGivesBothLevelFiveOrSeven) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kInsectAnswer);
  Card insect = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .level = 3});
  // Yes accepts the Level change and Announce picks the Level. The Decline that follows refuses
  // the card's second trigger, the position change, which is offered because it has just arrived.
  board.Summon(insect).Trigger(c).Yes().Announce(7).Decline(c).Resolve();
  EXPECT_EQ(c.GetLevel(), 7);
  EXPECT_EQ(insect.GetLevel(), 7);
}

TEST(SummonSelfSummons, InsectAnswerThatLeftTheHandIsNotSummoned) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kInsectAnswer);
  Card insect = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .level = 3});
  // The card leaves the hand before its link resolves. No summon takes place, and the Level change
  // that would follow it does not happen either.
  board.Summon(insect).Trigger(c).Meanwhile([c] { Duel::SendtoGrave(c, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(insect.GetLevel(), 3);
}

// An earlier link's cost banishes the summoned Insect and returns it before this card's link is
// made: the Insect on the field is a new card, which the Level change passes over.
TEST(SummonSelfSummons, InsectAnswerLeavesAnInsectThatMovedOnBeforeItsLink) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kInsectAnswer);
  Card insect = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .level = 3});
  Card holder = board.Place(me, LOCATION_MZONE);
  ForcedTrigger(holder, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetCost([insect](const Call& call) {
        // The cost function is also called as a probe, only to ask whether the cost could be paid.
        // Moving the Insect then would disturb the board before the link is made, so the move
        // waits for the real call.
        if (!call.IsProbe()) BanishAndReturn(insect);
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
  // The forced trigger goes on the chain first and its cost is paid at that moment. The Insect has
  // thus already moved by the time c makes its own link.
  board.Summon(insect).Forced(holder).Trigger(c).Decline(c).Resolve();
  ASSERT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(insect.GetLevel(), 3);
}

TEST(SummonSelfSummons, InsectAnswerChangesAnInsectsPosition) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kInsectAnswer);
  Card insect = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .level = 3});
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  // No refuses the Level change, so c keeps level 3. The second Trigger is the position change on
  // arrival, here aimed at the Insect.
  board.Summon(insect).Trigger(c).No().Trigger(c).Choose({insect}).Resolve();
  EXPECT_EQ(c.GetLevel(), 3);
  EXPECT_TRUE(insect.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(SummonSelfSummons, InsectAnswerIsMaterialOnlyForAnInsectXyzAndStrengthensIt) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kInsectAnswer);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card warrior =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .race = RACE_WARRIOR, .level = 3});
  Xyz::AddProcedure(warrior, {.level = 3, .count = 2});
  // c and other are the only two level 3 monsters on the field. With c barred as material for a
  // Warrior, one is left where two are needed.
  EXPECT_FALSE(board.CanSpecialSummon(warrior));
  Card insect = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_XYZ, .race = RACE_INSECT, .level = 3, .attack = 2000});
  Xyz::AddProcedure(insect, {.level = 3, .count = 2});
  board.SpecialSummon(insect).Choose({c, other}).Resolve();
  // The Xyz Monster starts at 2000 ATK and gains 1000 from having c as material.
  EXPECT_EQ(insect.GetAttack(), 3000);
  EXPECT_EQ(insect.GetDefense(), 2000);
  // The type was given as TYPE_XYZ alone, so being an Effect Monster must come from the material.
  EXPECT_TRUE(insect.IsType(TYPE_EFFECT));
}

}  // namespace
