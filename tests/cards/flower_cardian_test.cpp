/*
 * Checks how Flower Cardian cards tribute, draw and reward, and how two supporting cards behave
 * around their Synchro Monsters. A typical play summons a monster by its own procedure, takes the
 * forced draw that follows, and then branches on whether the drawn card belongs to the archetype.
 * The top of the deck therefore steers the outcome, and since later cards lie higher, the card
 * meant to be drawn is placed last. Some scripts are built in steps, with an answer added only
 * when the case leads to a question.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kOne = 16024176, kReturn = 16780318, kTwelve = 16802689, kTrader = 17141718,
                   kBreaker = 21772453, kBouncer = 26781870, kSeeker = 30382214;
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_FLOWER_CARDIAN}};
const Plain kSynchro = {.type = TYPE_SYNCHRO | TYPE_EFFECT, .setcodes = {SET_FLOWER_CARDIAN}};

Plain MemberOfLevel(int level) {
  Plain plain = kMember;
  plain.level = level;
  return plain;
}

TEST(FlowerCardian, EachTributeProcedureTakesOnlyItsKindOfOtherFlowerCardian) {
  struct Case {
    Passcode summoned;
    Plain tribute;
    Passcode tribute_code;
    bool allowed;
  };
  const Plain kOther = {.type = TYPE_EFFECT, .level = 1};
  // A tribute code of zero means the plain monster is used, otherwise the real card. kOne takes
  // Level 1 but not Level 2, nor a Level 1 monster outside the archetype, nor its own name.
  // kTwelve likewise takes Level 12 but not 11. kBreaker accepts other Levels, and its last two
  // rows show that its own name is refused while kOne is welcome.
  for (auto [summoned, tribute, tribute_code, allowed] : {Case{kOne, MemberOfLevel(1), 0, true},
                                                          {kOne, MemberOfLevel(2), 0, false},
                                                          {kOne, kOther, 0, false},
                                                          {kOne, {}, kOne, false},
                                                          {kTwelve, MemberOfLevel(12), 0, true},
                                                          {kTwelve, MemberOfLevel(11), 0, false},
                                                          {kTwelve, {}, kTwelve, false},
                                                          {kBreaker, MemberOfLevel(7), 0, true},
                                                          {kBreaker, {}, kBreaker, false},
                                                          {kBreaker, {}, kOne, true}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, summoned);
    Card tributed = tribute_code ? board.Place(me, LOCATION_MZONE, tribute_code)
                                 : board.Place(me, LOCATION_MZONE, tribute);
    EXPECT_EQ(board.CanSpecialSummon(card), allowed) << summoned << " " << tribute.level;
    if (!allowed) continue;
    // The tribute belongs to the summoning procedure and is chosen first; Forced stands for the
    // draw effect that must follow the summon.
    board.SpecialSummon(card).Choose({tributed}).Forced(card).Resolve();
    EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE) && card.IsLocation(LOCATION_MZONE));
  }
}

TEST(FlowerCardian, ADrawnFlowerCardianMayBeSummonedAndAnyOtherCardIsSentAway) {
  struct Case {
    bool member, yes;
  };
  // A member answered with yes goes to the field and with no stays in the hand. Any other card
  // goes to the Graveyard without a question, so a row with false and true would add nothing.
  for (auto [member, yes] : {Case{true, true}, {true, false}, {false, false}}) {
    for (Passcode code : {kOne, kTwelve}) {
      Board board;
      Card card = board.Place(me, LOCATION_HAND, code);
      Card tribute = board.Place(me, LOCATION_MZONE, MemberOfLevel(code == kOne ? 1 : 12));
      Card drawn = board.Place(me, LOCATION_DECK, member ? kMember : Plain{.type = TYPE_EFFECT});
      auto play = board.SpecialSummon(card).Choose({tribute}).Forced(card);
      // The answer is recorded in play itself, so the returned value can be dropped.
      if (member) (void)(yes ? play.Yes() : play.No());
      play.Resolve();
      EXPECT_TRUE(board.WasShown(drawn, opponent));
      Location where = !member ? LOCATION_GRAVE : yes ? LOCATION_MZONE : LOCATION_HAND;
      EXPECT_TRUE(drawn.IsLocation(where)) << code << member << yes;
    }
  }
}

TEST(FlowerCardian, TheBreakerAndSeekerDeclareWhatTheirRewardsMayDo) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card tribute = board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_DECK, kMember);
  // The link is read before it resolves. The draw of one card is certain and set as the link's
  // player and parameter, while destroying and sending away depend on the card drawn and are
  // declared only as possible.
  board.SpecialSummon(breaker)
      .Choose({tribute})
      .Forced(breaker)
      .Inspect([] {
        LinkInfo link = Duel::GetChainInfo(1);
        EXPECT_EQ(link.target_player, me);
        EXPECT_EQ(link.target_param, 1);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_DESTROY, 1, opponent, LOCATION_ONFIELD);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_TOGRAVE, 1, me, LOCATION_HAND);
      })
      .Resolve();
  Board other;
  Card seeker = other.Place(me, LOCATION_MZONE, kSeeker);
  other.Place(me, LOCATION_DECK, kMember);
  other.Activate(seeker)
      .Choose({seeker})
      .Inspect([] {
        ExpectPossiblyDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_DECK);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_TOGRAVE, 1, me, LOCATION_HAND);
      })
      .Resolve();
}

TEST(FlowerCardian, TheBreakersRewardDestroysAnOpposingSpellOrTrapIfThereIsOne) {
  for (bool any : {true, false}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
    Card tribute = board.Place(me, LOCATION_MZONE, kMember);
    Card drawn = board.Place(me, LOCATION_DECK, kMember);
    Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card theirs =
        any ? board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS})
            : Card();
    auto play = board.SpecialSummon(breaker).Choose({tribute}).Forced(breaker);
    if (any) (void)play.Yes().Choose({theirs});
    play.Resolve();
    EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND) && mine.IsOnField());
    if (any) {
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(FlowerCardian, TheLevelOneDrawsAfterABattlePhaseInWhichItBattledAMonster) {
  for (bool monster : {true, false}) {
    Board board;
    Card one = board.Place(me, LOCATION_MZONE, kOne, {.summoned = SUMMON_TYPE_SPECIAL});
    // An empty Card as the target makes the attack a direct one, which must not earn the draw. The
    // wall has 0 ATK and DEF, so the attacker outlives the battle.
    Card wall =
        monster ? board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0}) : Card();
    board.Attack(one, wall).Resolve();
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    auto play = board.ToMainPhase2();
    if (monster) (void)play.Trigger(one);
    play.Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + (monster ? 1 : 0));
  }
}

TEST(FlowerCardian, TheTwelveDrawsWhenItsOpponentTakesItsBattleDamageOncePerTurn) {
  Board board;
  Card twelve = board.Place(me, LOCATION_MZONE, kTwelve, {.summoned = SUMMON_TYPE_SPECIAL});
  // One extra attack lets it deal battle damage twice in the turn. Without it there would be no
  // second hit, and the missing second draw would prove nothing.
  board.Affect(twelve, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(twelve).Trigger(twelve).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  board.Attack(twelve).Resolve();  // no second draw
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(FlowerCardian, TheSelfSummonNeedsALowLevelCardianAndLocksSummonsToTheArchetype) {
  struct Case {
    Passcode card;
    int level;
    bool allowed;
  };
  // The limits are Level 7 for kTrader and Level 2 for kSeeker, each tested at the limit and one
  // above. The face-down Level 1 monster would satisfy both, so the refused rows also show that
  // face-down monsters do not count.
  for (auto [card, level, allowed] :
       {Case{kTrader, 7, true}, {kTrader, 8, false}, {kSeeker, 2, true}, {kSeeker, 3, false}}) {
    Board board;
    Card self = board.Place(me, LOCATION_HAND, card);
    board.Place(me, LOCATION_MZONE, MemberOfLevel(level));
    board.Place(me, LOCATION_MZONE, MemberOfLevel(1), {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_EQ(board.CanActivate(self), allowed) << card << " " << level;
    if (!allowed) continue;
    // The card leaves the hand before its effect resolves, so it cannot be summoned; the limit on
    // later summons must apply regardless.
    board.Activate(self).Meanwhile([self] { Duel::SendtoGrave(self, REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(self.IsLocation(LOCATION_GRAVE));  // the lock stands all the same
    EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND)));
    EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, MemberOfLevel(4))));
  }
}

TEST(FlowerCardian, TheTraderShufflesBackUnrevealedCardiansAndDrawsAsMany) {
  Board board;
  Card trader = board.Place(me, LOCATION_HAND, kTrader);
  Group shown = board.Fill(me, LOCATION_HAND, 3, kMember);
  Card revealed = board.Place(me, LOCATION_HAND, kMember);
  board.Affect(revealed, EFFECT_PUBLIC);
  board.Place(me, LOCATION_HAND);
  board.Summon(trader)
      .Trigger(trader)
      .Offering({shown[0], shown[1], shown[2]})
      .Choose(shown)
      .Resolve();
  EXPECT_TRUE(board.WasShown(shown[0], opponent));
  // Six cards were in hand. The trader's summon leaves five, three are shuffled back and three are
  // drawn, so five remain. The revealed card and the one outside the archetype were not offered.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 5);
  EXPECT_TRUE(revealed.IsLocation(LOCATION_HAND));
  Board other;
  Card second = other.Place(me, LOCATION_HAND, kTrader);
  Card kept = other.Place(me, LOCATION_HAND, kMember);
  other.Summon(second).Decline(second).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

TEST(FlowerCardian, TheSeekerTributesEvenItselfAndFindsAnotherCardianForHandOrField) {
  for (bool summon : {true, false}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
    // From the top, the deck now gives the member to be drawn, then a second kSeeker that is no
    // valid find, then this card. Option 0 adds it to the hand and option 1 summons it.
    Card found = board.Place(me, LOCATION_DECK, kMember);
    board.Place(me, LOCATION_DECK, kSeeker);
    board.Place(me, LOCATION_DECK, kMember);  // drawn
    board.Activate(seeker).Choose({seeker}).Yes().Choose({found}).Option(summon ? 1 : 0).Resolve();
    EXPECT_TRUE(seeker.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(found.IsLocation(summon ? LOCATION_MZONE : LOCATION_HAND));
  }
}

TEST(FlowerCardian, WithNoRoomTheSeekerOffersOnlyCardsThatCanGoToTheHand) {
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
  board.Fill(me, LOCATION_MZONE, 3);
  Card tribute = board.Place(me, LOCATION_MZONE, kMember);
  Card filler = board.Place(me, LOCATION_HAND);
  Card found = board.Place(me, LOCATION_DECK, kMember);
  board.Place(me, LOCATION_DECK, kMember);  // drawn
  // Five monsters fill the zones. The tribute frees one, and the filler takes it before the effect
  // resolves, so summoning is impossible and no option between hand and field is scripted.
  board.Activate(seeker)
      .Choose({tribute})
      .Meanwhile([filler] { Duel::SpecialSummon(filler, me); })
      .Yes()
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(seeker));  // once per turn
}

TEST(FlowerCardian, TheReturnNeedsRoomForFourAfterItsSynchroLeaves) {
  struct Case {
    Location synchro;
    int others;
    bool offered;
  };
  // Four of the five main zones must be free once the Synchro Monster is gone. From a main zone
  // with one other monster, its leaving frees the fourth zone; with two others just three are
  // free. In the extra zone its leaving frees no main zone, so again one other monster fits and
  // two do not.
  for (auto [synchro, others, offered] : {Case{LOCATION_MZONE, 1, true},
                                          {LOCATION_MZONE, 2, false},
                                          {LOCATION_EMZONE, 2, false},
                                          {LOCATION_EMZONE, 1, true}}) {
    Board board;
    board.Place(me, synchro, kSynchro);
    board.Fill(me, LOCATION_MZONE, others);
    board.Fill(me, LOCATION_GRAVE, 4, kMember);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kReturn)), offered)
        << synchro << " " << others;
  }
}

TEST(FlowerCardian, TheReturnsFailedDrawDestroysEveryMonsterAndHalvesLifePointsRoundingUp) {
  // An odd total shows the rounding: 4001 halves to 2000.5 and becomes 2001, while 4000 becomes
  // exactly 2000.
  for (int lp : {4001, 4000}) {
    Board board;
    Duel::SetLP(me, lp);
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Group four = board.Fill(me, LOCATION_GRAVE, 4, kMember);
    // The drawn card is outside the archetype, which makes the draw fail: the four monsters just
    // summoned go back to the Graveyard.
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
    board.Activate(board.Place(me, LOCATION_HAND, kReturn)).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
    EXPECT_TRUE(four.GetFirst().IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
    EXPECT_EQ(Duel::GetLP(me), lp == 4001 ? 2001 : 2000);
  }
}

TEST(FlowerCardian, TheReturnMaySummonADrawnCardianIgnoringItsConditions) {
  for (bool yes : {true, false}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kSynchro);
    board.Fill(me, LOCATION_GRAVE, 4, kMember);
    Card drawn = board.Place(me, LOCATION_DECK, kMember);
    // A condition that is false forbids an ordinary Special Summon, so the summon succeeds only if
    // the effect ignores conditions.
    board.Affect(drawn, EFFECT_SPSUMMON_CONDITION, false);
    auto play = board.Activate(board.Place(me, LOCATION_HAND, kReturn));
    (void)(yes ? play.Yes() : play.No());
    play.Resolve();
    EXPECT_TRUE(drawn.IsLocation(yes ? LOCATION_MZONE : LOCATION_HAND));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), yes ? 5 : 4);
    // Refusing the summon is not a failed draw: the four monsters stay and no life points are lost
    // in either case.
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(FlowerCardian, TheReturnSentAwayByACardiansDrawGainsAnEndPhaseRecovery) {
  for (bool by_cardian : {true, false}) {
    Board board;
    Card one = board.Place(me, LOCATION_HAND, kOne);
    Card tribute = board.Place(me, LOCATION_MZONE, MemberOfLevel(1));
    // Lying on top of the deck, it is what kOne draws, and not being a Flower Cardian monster it
    // is sent to the Graveyard. The other run sends it there directly, and then no recovery may be
    // offered.
    Card returned = board.Place(me, LOCATION_DECK, kReturn);
    if (by_cardian) {
      board.SpecialSummon(one).Choose({tribute}).Forced(one).Resolve();
    } else {
      board.SendToGrave(me, returned).Resolve();
    }
    EXPECT_TRUE(returned.IsLocation(LOCATION_GRAVE));
    auto play = board.EndTurn();
    if (by_cardian) (void)play.Trigger(returned).Choose({returned});
    play.Resolve();
    EXPECT_EQ(returned.IsLocation(LOCATION_HAND), by_cardian);
  }
}

TEST(FlowerCardian, TheBouncerReturnsEveryMonsterTheOpponentSummonedFromTheHand) {
  Board board({.turn_player = opponent});
  // Without this Synchro Monster the bouncer would not stay on the field.
  board.Place(me, LOCATION_MZONE, kSynchro);
  Card bouncer = board.Place(me, LOCATION_SZONE, kBouncer, {.position = POS_FACEUP});
  Card earlier = board.Place(opponent, LOCATION_HAND);
  // Declining leaves the use for this turn unspent and the monster on the field. The later trigger
  // then has to collect it along with the fresh one, while the Normal Summoned monster stays.
  board.SummonByEffect(earlier).Decline(bouncer).Resolve();
  Card normal = board.Place(opponent, LOCATION_HAND);
  board.Summon(normal).Resolve();
  Card fresh = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(fresh).Trigger(bouncer).Resolve();
  EXPECT_TRUE(earlier.IsLocation(LOCATION_HAND) && fresh.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
}

TEST(FlowerCardian, TheBouncerActsOncePerTurnAndOnlyWhileItStays) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kSynchro);
  Card bouncer = board.Place(me, LOCATION_SZONE, kBouncer, {.position = POS_FACEUP});
  Card first = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(first)
      .Trigger(bouncer)
      .Meanwhile([bouncer] { Duel::SendtoHand(bouncer, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  Board again({.turn_player = opponent});
  again.Place(me, LOCATION_MZONE, kSynchro);
  Card second = again.Place(me, LOCATION_SZONE, kBouncer, {.position = POS_FACEUP});
  Card one = again.Place(opponent, LOCATION_HAND);
  again.SummonByEffect(one).Trigger(second).Resolve();
  // The bouncer is still there with a new monster to return, so the spent use is what silences it.
  Card two = again.Place(opponent, LOCATION_HAND);
  again.SummonByEffect(two).NeverOffering(second).Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE));
}

// While the bounce waits: the bouncer banished and returned is a new card and bounces nothing; a
// monster taken by its controller's opponent is no longer the opponent's and stays.
TEST(FlowerCardian, TheBouncerWhileItWaits) {
  // The first row is the control: the same script with nothing happening in between does bounce,
  // so the other two results come from the events themselves.
  for (auto [on_bouncer, meanwhile, bounced] : {std::tuple{true, kLeftAlone, true},
                                                {true, kBanishedAndReturned, false},
                                                {false, kTaken, false}}) {
    SCOPED_TRACE(std::string(meanwhile.what) + (on_bouncer ? " (the bouncer)" : " (the monster)"));
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, kSynchro);
    Card bouncer = board.Place(me, LOCATION_SZONE, kBouncer, {.position = POS_FACEUP});
    Card summoned = board.Place(opponent, LOCATION_HAND);
    board.SummonByEffect(summoned)
        .Trigger(bouncer)
        .Meanwhile([&] { meanwhile.befalls(on_bouncer ? bouncer : summoned); })
        .Resolve();
    EXPECT_EQ(summoned.IsLocation(LOCATION_HAND), bounced);
  }
}

// An earlier link's cost banishes the monster summoned from the hand and summons it back before the
// bounce's link is made: it was summoned from banishment now, and only the other monster summoned
// from the hand goes back.
TEST(FlowerCardian, TheBouncerSkipsAMonsterSummonedBackBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card holder = board.Place(me, LOCATION_MZONE, kSynchro);
  Card bouncer = board.Place(me, LOCATION_SZONE, kBouncer, {.position = POS_FACEUP});
  Card earlier = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(earlier).Decline(bouncer).Resolve();
  Card moved = board.Place(opponent, LOCATION_HAND);
  // Set up after the earlier monster's summon, which would otherwise set it off too soon.
  BanishesAndSummonsBackOn(holder, EVENT_SPSUMMON_SUCCESS, moved);
  board.SummonByEffect(moved).Trigger(bouncer).Resolve();
  // The earlier monster's return proves that the bounce did resolve, so the other one was passed
  // over and not merely spared by a failed effect.
  EXPECT_TRUE(earlier.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(moved.IsLocation(LOCATION_MZONE) && moved.IsControler(opponent));
}

TEST(FlowerCardian, TheBouncerLeavesWithTheLastFlowerCardianSynchro) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card bouncer = board.Place(me, LOCATION_SZONE, kBouncer, {.position = POS_FACEUP});
  // The board is settled once with the Synchro Monster present, to show that the bouncer leaves
  // because of its loss and not on its own.
  board.Settle().Resolve();
  EXPECT_TRUE(bouncer.IsOnField());
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_GRAVE));
}

}  // namespace
