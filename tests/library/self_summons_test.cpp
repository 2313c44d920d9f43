// The shapes of a monster's effects in the hand and the Graveyard, each given to a plain card.
#include "board.h"

namespace {

// The same number serves as the passcode of the test cards and as the key for count limits and
// summon gates, so copies made from kCopy share one code and tests can let them share one count.
constexpr Passcode kName = 1234;
constexpr Plain kCopy = {.code = kName, .type = TYPE_EFFECT, .race = RACE_FAIRY};

// The card's effect where it lies.
Effect OwnEffect(Card c, const Action& does = {}) {
  // The range is read from where the card lies at this call, so the card must be placed before its
  // effect is given. An effect given in the hand does not follow the card to the field.
  return Ignition(c, c.GetLocation()).Does(does).Register();
}

bool CanArrive(Card monster) {
  // The Ignition is never registered. It stands in as the effect that would do the summoning, and
  // the question is put for the monster's controller, so a lock on one player shows up in that
  // player's cards alone.
  return monster.IsCanBeSpecialSummoned(Ignition(monster, LOCATION_HAND), monster.GetControler());
}

bool IsFairy(Card c) { return c.IsRace(RACE_FAIRY); }

// ---- Count limits

TEST(CountLimitForms, WhoSharesACountAndHowLong) {
  // The first code goes to the effect that is used and to the same effect on a second copy, the
  // second code to another effect of the first card. The three flags tell which of these can still
  // be used afterwards.
  struct Case {
    CountCode first, second;
    CountKind kind;
    bool other_effect, other_copy, next_turn;  // can still be used
  };
  // With kName against {kName, 1} the other effect keeps its own count, while the second copy,
  // which carries kName too, is spent. The last row is the reverse: under EFFECT_COUNT_CODE_SINGLE
  // the card's two effects share one count and the copy is untouched.
  for (const Case& c : {Case{{}, {}, EFFECT_COUNT_CODE_NONE, true, true, true},
                        {kName, kName, EFFECT_COUNT_CODE_NONE, false, false, true},
                        {kName, {kName, 1}, EFFECT_COUNT_CODE_NONE, true, false, true},
                        {{kName, 1}, {kName, 2}, EFFECT_COUNT_CODE_NONE, true, false, true},
                        {kName, kName, EFFECT_COUNT_CODE_DUEL, false, false, false},
                        {{}, {}, EFFECT_COUNT_CODE_SINGLE, false, true, true}}) {
    Board board;
    Group copies = board.Fill(me, LOCATION_MZONE, 2, kCopy);
    Effect used = OwnEffect(copies[0]).SetCountLimit(1, c.first, c.kind);
    // The clone would carry the limit of the original, so it is given its own before it is
    // registered. The first copy now has two effects, which is why the checks on it name the
    // effect they mean.
    Effect other = used.Clone().SetCountLimit(1, c.second, c.kind).Register();
    OwnEffect(copies[1]).SetCountLimit(1, c.first, c.kind);
    board.Activate(copies[0], used).Resolve();
    EXPECT_FALSE(board.CanActivate(copies[0], used));
    EXPECT_EQ(board.CanActivate(copies[0], other), c.other_effect);
    EXPECT_EQ(board.CanActivate(copies[1]), c.other_copy);
    // Two turns must end, because an Ignition effect can be activated only in its player's own
    // turn. After a single one, a refusal would say nothing about the count.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(board.CanActivate(copies[0], used), c.next_turn);
  }
}

// ---- Triggers

TEST(SummonTriggerPair, AnswersEitherSummonUnderOneCount) {
  // Both orders are played, so that each of the two events once spends the shared count and once
  // finds it spent. Neither the original nor its clone may keep a count of its own.
  for (bool normal_first : {true, false}) {
    Board board;
    Group copies = board.Fill(me, LOCATION_HAND, 2, kCopy);
    for (Card c : copies) {
      OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
          .SetCountLimit(1, kName)
          .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
    }
    auto summon = [&](Card c, bool normal) {
      return normal ? board.Summon(c) : board.SummonByEffect(c);
    };
    summon(copies[0], normal_first).Trigger(copies[0]).Resolve();
    summon(copies[1], !normal_first).NeverOffering(copies[1]).Resolve();
  }
}

TEST(DelayedFlag, KeepsATriggerThatWasNotTheLastThingToHappen) {
  // The flag is also the expected answer: EFFECT_FLAG_NONE is zero, so the last line of the loop
  // takes the branch where the trigger must not be offered.
  for (EffectFlag flag : {EFFECT_FLAG_DELAY, EFFECT_FLAG_NONE}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kCopy);
    OptionalTrigger(c, EVENT_TO_GRAVE).SetProperty(flag).Register();
    Play play = board.Do(me, [c](const Call&) {
      Duel::SendtoGrave(c, REASON_EFFECT);
      // The break makes the draw happen after the sending rather than together with it. Without it
      // the sending would still be among the last things to happen, and the trigger without the
      // delay flag would not miss its timing.
      Duel::BreakEffect();
      Duel::Draw(me, 1, REASON_EFFECT);
    });
    (flag ? play.Trigger(c) : play.NeverOffering(c)).Resolve();
  }
}

// ---- Summoning itself

TEST(SelfSummon, AsksForRoomOnTheReceivingFieldAndKeepsItsOptions) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 5);
  Card plain = board.Place(me, LOCATION_HAND, kCopy);
  Card gift = board.Place(me, LOCATION_HAND, kCopy);
  OwnEffect(plain, action::SummonSelf());
  Effect e = OwnEffect(gift, action::SummonSelf({.to = opponent}));
  gift.AddCannotBeSpecialSummoned();
  EXPECT_FALSE(board.CanActivate(plain));
  // Room is not what stops this one, for the opponent's field is empty. It is refused because the
  // card cannot be Special Summoned and the options do not yet ignore that.
  EXPECT_FALSE(board.CanActivate(gift));
  // The new action takes the place of the old one on an effect that is already registered, so the
  // next activation runs under the new options.
  e.Does(action::SummonSelf(
      {.to = opponent, .ignore_conditions = true, .position = POS_FACEDOWN_DEFENSE}));
  board.Activate(gift)
      .Inspect([&] {
        EXPECT_TRUE(Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON)->cards.Equal(gift));
      })
      .Resolve();
  EXPECT_TRUE(gift.IsControler(opponent));
  EXPECT_EQ(gift.GetPosition(), POS_FACEDOWN_DEFENSE);
}

TEST(SelfSummon, DeclaresPlayer0OrTheActivatingPlayerAsItsCardSays) {
  for (action::Declared declared :
       {action::Declared::kPlayer0, action::Declared::kActivatingPlayer}) {
    // The opponent takes the turn and activates, so that the two forms of declaration expect
    // different players.
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, kCopy);
    OwnEffect(card, action::SummonSelf({}, declared));
    Player named = declared == action::Declared::kPlayer0 ? PLAYER_0 : opponent;
    board.Activate(card)
        .Inspect(
            [=] { EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON)->player, named); })
        .Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  }
}

TEST(SelfSummon, ACostMayFreeTheZone) {
  Board board;
  Group full = board.Fill(me, LOCATION_MZONE, 5);
  Card c = board.Place(me, LOCATION_HAND, kCopy);
  // All five zones are full, where a plain SummonSelf is not offered, as the first test of this
  // group shows. This form is offered while the Tribute that makes the room is still unpaid.
  OwnEffect(c, action::SummonSelfIntoFreedZone()).SetCost(Cost::Tribute(1));
  board.Activate(c).Choose(full[2]).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

// Five full Main Monster Zones, and an effect of the monster in the middle one that sends a
// monster of yours there to the Graveyard as its cost and summons a monster from the Deck.
TEST(RoomFromTheCost, OnlyACostThatLeavesRoomAnswersForItBeforeItIsPaid) {
  struct Case {
    bool leaves_room;
    bool find_to_summon;  // the step in place of the action
  };
  for (Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    Board board;
    Group full = board.Fill(me, LOCATION_MZONE, 5);
    Card arrival = board.Place(me, LOCATION_DECK, kCopy);
    Callback cost = Cost::ToGrave(Yours(LOCATION_MZONE));
    // The cost itself stays the same. The wrapper is what lets the probe count on the zone that
    // the payment will empty; without it both forms of the summon are refused on the full field.
    if (c.leaves_room) cost = Cost::LeavingRoom(cost);
    Action summon = action::Summon(Yours(LOCATION_DECK, IsFairy));
    if (c.find_to_summon) {
      // Only the target is replaced. The operation of action::Summon stays, so the probe of the
      // step is tried with the same resolution as that of the action.
      summon.target = [](const Call& call) {
        return step::FindToSummon(call, Own(call.tp, LOCATION_DECK).Where(IsFairy));
      };
    }
    Effect e = Ignition(full[2], LOCATION_MZONE).SetCost(cost).Does(summon).Register();
    ASSERT_EQ(board.CanActivate(full[2], e), c.leaves_room) << c.find_to_summon;
    if (!c.leaves_room) continue;
    // The monster paid is not the one whose effect is used, so full[2] is still on the field as
    // the effect resolves and the arrival goes into the zone that full[0] left.
    board.Activate(full[2], e).Choose(full[0]).Resolve();
    EXPECT_TRUE(arrival.IsLocation(LOCATION_MZONE));
  }
}

TEST(RoomFromTheCost, TheOperationStillAsksForRoom) {
  Board board;
  Group full = board.Fill(me, LOCATION_MZONE, 5);
  Card arrival = board.Place(me, LOCATION_DECK, kCopy);
  Card intruder = board.Place(me, LOCATION_GRAVE);
  Effect e = Ignition(full[2], LOCATION_MZONE)
                 .SetCost(Cost::LeavingRoom(Cost::ToGrave(Yours(LOCATION_MZONE))))
                 .Does(action::Summon(Yours(LOCATION_DECK, IsFairy)))
                 .Register();
  // The order matters: the cost empties one zone, the intruder takes it while the link waits, and
  // the resolution then finds five monsters again. The summon must leave the card in the Deck
  // instead of relying on what the probe found.
  board.Activate(full[2], e)
      .Choose(full[0])
      .Meanwhile([&] { Duel::SpecialSummon(intruder, me); })
      .Resolve();
  EXPECT_TRUE(arrival.IsLocation(LOCATION_DECK));
}

TEST(SelfSummon, OnlyItsOwnEffectLeavesTheMark) {
  for (bool own : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kCopy);
    OwnEffect(c, action::SummonSelf({.type = kOwnEffectSummon}));
    // This second effect only reads the mark. The first one was given for the hand, so once the
    // card is on the field this is the one that can be offered, and its condition decides the
    // answer.
    Ignition(c, LOCATION_MZONE).SetCondition(aux::SummonedByOwnEffect).Register();
    (own ? board.Activate(c) : board.SummonByEffect(c)).Resolve();
    EXPECT_EQ(board.CanActivate(c), own);
  }
}

TEST(SelfSummon, NothingFollowsWhenTheCardLeftOrTheZoneWasTaken) {
  for (bool left : {true, false}) {
    Board board;
    // Four monsters leave exactly one zone: enough for the effect to be offered, and none once the
    // intruder has come.
    board.Fill(me, LOCATION_MZONE, 4);
    Card c = board.Place(me, LOCATION_HAND, kCopy);
    Card intruder = board.Place(me, LOCATION_GRAVE);
    OwnEffect(c, action::SummonSelfBanishedOnLeaving());
    board.Activate(c)
        .Meanwhile(
            [&] { left ? Duel::SendtoGrave(c, REASON_EFFECT) : Duel::SpecialSummon(intruder, me); })
        .Resolve();
    EXPECT_EQ(c.GetLocation(), left ? LOCATION_GRAVE : LOCATION_HAND);
    // The redirect belongs to a summon that took place. If it were given regardless, a card still
    // in the hand or already in the Graveyard would carry it on.
    EXPECT_FALSE(c.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT));
  }
}

TEST(BanishOnLeaving, HoldsForEveryWayOutUntilTheMonsterIsTurnedFaceDown) {
  // Each row names a way to leave and the place where it ends without the redirect. The return to
  // the hand shows that the redirect is not tied to the Graveyard.
  struct Case {
    int (*leave)(Card);
    Location usually;
  };
  for (const Case& way :
       {Case{[](Card c) { return Duel::Destroy(c, REASON_EFFECT); }, LOCATION_GRAVE},
        {[](Card c) { return Duel::Release(c, REASON_COST); }, LOCATION_GRAVE},
        {[](Card c) { return Duel::SendtoHand(c, REASON_EFFECT); }, LOCATION_HAND}}) {
    for (bool turned_down : {false, true}) {
      Board board;
      Card c = board.Place(me, LOCATION_GRAVE, kCopy);
      OwnEffect(c, action::SummonSelfBanishedOnLeaving());
      board.Activate(c).Resolve();
      auto leave = [&](const Call& call) {
        // The monster is negated first, and AdjustInstantly makes that count at once, within the
        // same resolution. The redirect has to outlast the negation; only turning the monster
        // face-down ends it before it leaves.
        step::NegateMonster(call.Handler(), c);
        Duel::AdjustInstantly();
        if (turned_down) Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
        way.leave(c);
      };
      board.Do(me, leave).Resolve();
      EXPECT_EQ(c.GetLocation(), turned_down ? way.usually : LOCATION_REMOVED);
      EXPECT_FALSE(c.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT));
    }
  }
}

// Given by force, the redirect reaches a card that is unaffected by it; given plainly, it does not,
// and the card leaves as it would.
TEST(BanishOnLeaving, OnlyTheForcedFormReachesACardUnaffectedByIt) {
  for (bool forced : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kCopy);
    // The immunity answers for a single effect code, so the destruction below still works on the
    // card and the place where it ends shows whether the redirect reached it.
    board.Affect(c, EFFECT_IMMUNE_EFFECT,
                 [](Effect, Effect te) { return te.GetCode() == EFFECT_LEAVE_FIELD_REDIRECT; });
    board
        .Do(me,
            [&](const Call&) {
              if (forced) {
                step::BanishOnLeaving(c, c);
              } else {
                step::BanishOnLeavingUnlessUnaffected(c, c);
              }
            })
        .Resolve();
    board.Destroy(opponent, c).Resolve();
    EXPECT_EQ(c.GetLocation(), forced ? LOCATION_REMOVED : LOCATION_GRAVE) << forced;
  }
  // This is the counterpart without immunity: here the unforced form does banish, so the Graveyard
  // in the loop above comes from the immunity and not from a redirect that never works.
  Board plain;
  Card c = plain.Place(me, LOCATION_MZONE, kCopy);
  plain.Do(me, [&](const Call&) { step::BanishOnLeavingUnlessUnaffected(c, c); }).Resolve();
  plain.Destroy(opponent, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
}

TEST(MultiSummonCheck, RefusesTwoTogetherAndCapsSeveralAtOne) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCopy);
  OwnEffect(c).SetTarget([](const Call& call) {
    return step::CanSummonSelfAndOne(call, Own(call.tp, LOCATION_HAND));
  });
  EXPECT_FALSE(board.CanActivate(c));  // it is not its own partner
  board.Place(me, LOCATION_HAND);
  // Three monsters leave two zones, just what the card and its partner need. MostAtOnce is asked
  // for three and gives 2, the number of free zones.
  board.Fill(me, LOCATION_MZONE, 3);
  EXPECT_TRUE(board.CanActivate(c));
  EXPECT_EQ(step::MostAtOnce(me, 3), 2);

  // The limit allows one Special Summon at a time, so a pair is refused although two zones are
  // free, and the most at once falls from 2 to 1.
  Effect limit = board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(c));
  EXPECT_EQ(step::MostAtOnce(me, 3), 1);
  // The limit is lifted before the fourth monster comes, so that the last refusal is due to the
  // single zone left.
  limit.Reset();
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(c));
}

// ---- Locks

TEST(TurnSummonLock, BindsItsPlayerForTheTurnThoughTheSummonFailed) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCopy);
  Card warrior = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  // This replaces the operation but keeps the target of SummonSelf. The result of the summon is
  // not looked at, so the lock follows even when the card has gone.
  OwnEffect(c, action::SummonSelf()).SetOperation([](const Call& call) {
    step::SummonSelf(call);
    // The filter names the monsters that are forbidden, not those allowed, hence the negation.
    // SummonOnly further down takes its filter the other way round.
    step::LockSpecialSummons(call, [](Card monster) { return !IsFairy(monster); });
  });
  board.Activate(c).Meanwhile([&] { Duel::SendtoGrave(c, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(CanArrive(warrior));
  EXPECT_TRUE(CanArrive(c));
  EXPECT_TRUE(CanArrive(theirs));
  board.EndTurn().Resolve();
  EXPECT_TRUE(CanArrive(warrior));
}

TEST(TurnSummonLock, CanLastToTheEndOfYourNextTurnWithItsMarker) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
  auto lock = [](const Call& call) {
    // RESET_SELF_TURN counts the End Phases of the player's own turns, and the count of 2 covers
    // this turn and the next one of theirs. The lock therefore holds in turns 1, 2 and 3 and is
    // gone in turn 4, as the list below expects.
    LizardCheck until = {.reset = RESET_PHASE | PHASE_END | RESET_SELF_TURN, .reset_count = 2};
    step::LockSpecialSummons(call, {}).SetReset(until.reset, until.reset_count);
    // The marker is given the same reset as the lock, so that both end together. The loop checks
    // the two side by side in each turn.
    aux::addTempLizardCheck(call.Handler(), call.tp, {}, until);
  };
  board.Do(me, lock).Resolve();
  for (bool locked : {true, true, true, false}) {
    EXPECT_EQ(CanArrive(xyz), !locked);
    EXPECT_EQ(static_cast<bool>(xyz.IsHasEffect(CARD_CLOCK_LIZARD)), locked);
    board.EndTurn().Resolve();
  }
}

TEST(SummonGate, ClosesForTheTurnAfterYourOwnForbiddenSummon) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCopy);
  OwnEffect(c).SetCost(Cost::SummonOnly(kName, IsFairy));
  // Three summons that must not close the gate: a Fairy of the player's, a monster of the
  // opponent's that is no Fairy, and one that is Normal Summoned.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kCopy)).Resolve();
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).Resolve();
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_TRUE(board.CanActivate(c));

  for (Card warrior : board.Fill(me, LOCATION_GRAVE, 2)) board.SummonByEffect(warrior).Resolve();
  // Two forbidden summons still read as 1, so the number is a mark that one took place and not a
  // tally of them.
  EXPECT_EQ(Duel::GetCustomActivityCount(kName, me, ACTIVITY_SPSUMMON), 1);
  // This card gets its gate after the forbidden summons and is refused as well: the record is kept
  // for the player under kName, not on the card that asks.
  Card late = board.Place(me, LOCATION_HAND, kCopy);
  OwnEffect(late).SetCost(Cost::SummonOnly(kName, IsFairy));
  EXPECT_FALSE(board.CanActivate(c));
  EXPECT_FALSE(board.CanActivate(late));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(c));
}

TEST(SummonGate, PayingTakesTheOathBeforeTheEffectResolves) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCopy);
  Card warrior = board.Place(me, LOCATION_HAND);
  OwnEffect(c, action::SummonSelf())
      .SetCost(Cost::SummonOnly(kName, IsFairy, aux::Stringid(kName, 1)));
  ASSERT_TRUE(board.CanActivate(c));
  // Asking whether the effect can be activated must not bind the player. The oath is taken when
  // the cost is paid, and the Inspect below sees it while the link has yet to resolve.
  EXPECT_TRUE(CanArrive(warrior));
  board.Activate(c).Inspect([&] { EXPECT_FALSE(CanArrive(warrior)); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  Effect oath = Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_TRUE(oath.IsHasProperty(EFFECT_FLAG_OATH) && oath.IsHasProperty(EFFECT_FLAG_CLIENT_HINT));
  board.EndTurn().Resolve();
  EXPECT_TRUE(CanArrive(warrior));
}

TEST(SummonGate, TheExtraDeckFormGoesByWhereTheMonsterComesFrom) {
  for (bool xyz_first : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kCopy);
    // The two filters point opposite ways: the first names the Extra Deck monsters that may be
    // summoned, the second those that receive the Clock Lizard mark. They have to be changed
    // together.
    OwnEffect(c).SetCost(Cost::AND(
        {Cost::SummonFromExtraOnly(kName, &Card::IsSynchroMonster),
         aux::LizardCheckCost([](Card card) { return !card.IsOriginalType(TYPE_SYNCHRO); })}));
    Group synchros = board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_SYNCHRO});
    Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
    Group buried = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_XYZ});
    // An Xyz Monster from the Graveyard leaves the gate open, because only the Extra Deck counts
    // here. For the same reason buried[1] can still be summoned after the cost is paid.
    board.SummonByEffect(buried[0]).Resolve();
    board.SummonByEffect(xyz_first ? xyz : synchros[0]).Resolve();
    ASSERT_EQ(board.CanActivate(c), !xyz_first);
    if (xyz_first) continue;

    // The probe above must leave no mark behind. The mark comes with the payment, and then on the
    // Xyz Monster but not on the Synchro Monster.
    EXPECT_FALSE(xyz.IsHasEffect(CARD_CLOCK_LIZARD));
    board.Activate(c).Resolve();
    EXPECT_FALSE(CanArrive(xyz));
    EXPECT_TRUE(CanArrive(synchros[1]));
    EXPECT_TRUE(CanArrive(buried[1]));
    EXPECT_TRUE(xyz.IsHasEffect(CARD_CLOCK_LIZARD));
    EXPECT_FALSE(synchros[1].IsHasEffect(CARD_CLOCK_LIZARD));
  }
}

// ---- Costs and the Graveyard

TEST(SelfCosts, EachMovesTheCardItsOwnWayUnlessHindered) {
  // Each row tells where the card starts, where the cost takes it, the exact reason left on it,
  // and an effect that makes that cost impossible.
  struct Case {
    Callback cost;
    Location from, to;
    Reason reason;
    Code hindrance;
  };
  constexpr Reason kDiscard = REASON_COST | REASON_DISCARD;
  constexpr Location kHand = LOCATION_HAND, kGrave = LOCATION_GRAVE, kField = LOCATION_MZONE;
  for (const Case& c :
       {Case{Cost::SelfDiscardToGrave, kHand, kGrave, kDiscard, EFFECT_TO_GRAVE_REDIRECT},
        {Cost::SelfToGraveAsDiscard, kHand, kGrave, kDiscard, EFFECT_TO_GRAVE_REDIRECT},
        {Cost::SelfToGrave, kHand, kGrave, REASON_COST, EFFECT_TO_GRAVE_REDIRECT},
        {Cost::SelfToGrave, kField, kGrave, REASON_COST, EFFECT_TO_GRAVE_REDIRECT},
        {Cost::SelfBanish, kGrave, LOCATION_REMOVED, REASON_COST, EFFECT_CANNOT_REMOVE},
        {Cost::SelfTribute, kField, kGrave, REASON_COST | REASON_RELEASE,
         EFFECT_UNRELEASABLE_NONSUM},
        {Cost::SelfRelease, kField, kGrave, REASON_COST | REASON_RELEASE,
         EFFECT_UNRELEASABLE_NONSUM},
        {Cost::SelfToHand, kGrave, kHand, REASON_COST, EFFECT_CANNOT_TO_HAND},
        {Cost::SelfToDeck, kField, LOCATION_DECK, REASON_COST, EFFECT_TO_DECK_REDIRECT},
        {Cost::SelfReveal, kHand, kHand, REASON_NONE, EFFECT_PUBLIC},
        {Cost::SelfNotPublic, kHand, kHand, REASON_NONE, EFFECT_PUBLIC}}) {
    Board board;
    Group cards = board.Fill(me, c.from, 2, kCopy);
    for (Card card : cards) OwnEffect(card).SetCost(c.cost);
    // The second card alone is hindered, and the first then pays under the same cost. For the
    // redirect codes the value is the place the card would go to instead, which keeps it from
    // reaching its destination.
    board.Affect(cards[1], c.hindrance, LOCATION_REMOVED);
    EXPECT_FALSE(board.CanActivate(cards[1]));
    board.Activate(cards[0]).Resolve();
    EXPECT_EQ(cards[0].GetLocation(), c.to);
    // The reason is compared whole, so an extra bit fails too. The last two rows expect
    // REASON_NONE, since a card that is only shown does not move.
    EXPECT_EQ(cards[0].GetReason(), c.reason);
  }
}

TEST(SelfCosts, APlainDiscardNeedsTheHandButNotTheGraveyard) {
  Board board;
  Card held = board.Place(me, LOCATION_HAND, kCopy);
  Card standing = board.Place(me, LOCATION_MZONE, kCopy);
  Card buried = board.Place(me, LOCATION_GRAVE, kCopy);
  OwnEffect(held).SetCost(Cost::AND({Cost::SelfDiscard, Cost::PayLP(500)}));
  // The payment stands before the discard here and after it on the card in the hand, so a part
  // that cannot be paid has to refuse the whole cost from either position.
  OwnEffect(standing).SetCost(Cost::AND({Cost::PayLP(500), Cost::SelfDiscard}));
  OwnEffect(buried).SetCost(Cost::SelfReveal);
  // The redirect would stop SelfDiscardToGrave, but a plain discard is paid all the same and the
  // card ends up banished, still with the reason of a discard.
  board.Affect(held, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
  EXPECT_FALSE(board.CanActivate(standing));
  EXPECT_FALSE(board.CanActivate(buried));
  board.Activate(held).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_REMOVED) && held.IsReason(REASON_DISCARD));
  // From 8000, one payment of 500 was made: the cards that were refused cost nothing when they
  // were asked.
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

// Under a lock that banishes what would go to the Graveyard, a plain discard is still paid, into
// banishment, but a discard whose card must reach the Graveyard is not offered.
TEST(PickedCosts, ADiscardToTheGraveyardIsNotOfferedWhileItWouldBeBanished) {
  struct Case {
    Callback cost;
    Location user_at;
    bool locked, offered;
  };
  constexpr Location kHand = LOCATION_HAND, kField = LOCATION_MZONE;
  for (const Case& c : {Case{Cost::Discard(), kField, true, true},
                        {Cost::DiscardOther(), kHand, true, true},
                        {Cost::DiscardToGrave(), kField, true, false},
                        {Cost::DiscardToGrave(), kField, false, true},
                        {Cost::DiscardOtherToGrave(), kHand, true, false},
                        {Cost::DiscardOtherToGrave(), kHand, false, true}}) {
    Board board;
    Card user = board.Place(me, c.user_at, kCopy);
    OwnEffect(user).SetCost(c.cost);
    // This is the one card that can be discarded besides the user. Where the user is in the hand
    // too, the last check of the loop shows that it did not pay with itself.
    Card held = board.Place(me, LOCATION_HAND);
    if (c.locked) {
      // The redirect covers both hands from a monster of the opponent's, so it stays in force
      // while the cost is paid and is no part of the card that pays.
      FieldEffect(board.Place(opponent, LOCATION_MZONE), LOCATION_MZONE, EFFECT_TO_GRAVE_REDIRECT)
          .SetTargetRange(LOCATION_HAND, LOCATION_HAND)
          .SetValue(LOCATION_REMOVED)
          .Register();
    }
    ASSERT_EQ(board.CanActivate(user), c.offered);
    if (!c.offered) continue;
    board.Activate(user).Resolve();
    EXPECT_EQ(held.GetLocation(), c.locked ? LOCATION_REMOVED : LOCATION_GRAVE);
    EXPECT_TRUE(held.IsReason(REASON_COST) && held.IsReason(REASON_DISCARD));
    EXPECT_TRUE(user.IsLocation(c.user_at));
  }
}

// Both this card and the other must be in the hand and not yet public; both are shown, and the
// other is handed on.
TEST(SelfCosts, ARevealWithSelfShowsBothAndHandsOnTheOther) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kCopy);
  Card fairy = board.Place(me, LOCATION_HAND, kCopy);
  // Neither this card nor the next may serve as the partner: the first is no Fairy, and the second
  // is a Fairy on the field, which the query admits but a reveal from the hand does not.
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.Place(me, LOCATION_MZONE, kCopy);
  Effect effect = OwnEffect(c).SetCost(
      Cost::RevealWithSelf(Yours(LOCATION_HAND | LOCATION_MZONE, IsFairy),
                           [](const Call& call, Card other) { call.e.SetLabelObject(other); }));
  // With the one fitting partner already public, nothing is left to reveal, and the effect is
  // refused until this is reset.
  Effect shown = board.Affect(fairy, EFFECT_PUBLIC);
  EXPECT_FALSE(board.CanActivate(c));
  shown.Reset();
  board.Activate(c).Resolve();
  EXPECT_TRUE(board.WasShown(c, opponent) && board.WasShown(fairy, opponent));
  EXPECT_EQ(effect.GetLabelObject<Card>(), fairy);

  // The second board turns the case round: the partner is fit to be shown, but the card itself is
  // public, and that alone refuses the cost.
  Board alone;
  Card lone = alone.Place(me, LOCATION_HAND, kCopy);
  alone.Place(me, LOCATION_HAND, kCopy);
  OwnEffect(lone).SetCost(Cost::RevealWithSelf(Yours(LOCATION_HAND, IsFairy)));
  alone.Affect(lone, EFFECT_PUBLIC);
  EXPECT_FALSE(alone.CanActivate(lone));
}

TEST(GraveyardFilter, RefusesAtResolutionUnlessTheLinkCannotBeNegated) {
  for (bool negatable : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kCopy);
    Card guarded = board.Place(me, LOCATION_GRAVE);
    board.Affect(guarded, EFFECT_NECRO_VALLEY);
    // The query runs both when the effect is offered and when it resolves. The guarded card passes
    // the first time in both cases, or the activation could not be made; the difference shows at
    // resolution.
    auto cards = [](const Call& call) {
      return step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE));
    };
    OwnEffect(c, action::Search(cards))
        .AddProperty(negatable ? EFFECT_FLAG_NONE : EFFECT_FLAG_CANNOT_DISABLE);
    board.Activate(c).Resolve();
    // A link that can be negated leaves the card where it was. With EFFECT_FLAG_CANNOT_DISABLE the
    // guard lets it through, and the search takes it out of the Graveyard.
    EXPECT_EQ(guarded.IsLocation(LOCATION_GRAVE), negatable);
  }
}

}  // namespace
