/*
 * Checks effects that destroy cards: what they cost, what they may target, how often they can be
 * used, and what happens when the board changes while their link waits. Ignition effects are
 * played through Activate; triggers are provoked by summons, Sets, battles or the end of a turn,
 * often with the opponent as turn player. Afterwards the tests ask Destroyed, which reads why a
 * card last moved, and compare Life Points to tell a paid cost or dealt damage from nothing at
 * all. A refusal after a use is tested with new costs and targets, so that the limit is its only
 * cause.
 */
#include "board.h"

namespace {

constexpr Plain kFaceupSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
constexpr Plain kTrap = {.type = TYPE_TRAP};
constexpr Plain kLight = {.attribute = ATTRIBUTE_LIGHT};
constexpr Plain kPsychic = {.race = RACE_PSYCHIC};
// Cards in the Spell & Trap Zones are simply face-down, while a face-down monster needs its
// defense position, hence two constants.
constexpr Lying kSet = {.position = POS_FACEDOWN};
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

// Goes by the reason, not the place, so a card that left the field in another way does not count
// as destroyed.
bool Destroyed(Card card) { return card.IsReason(REASON_DESTROY); }

Play SummonTogether(Board& board, Player player, const Group& monsters) {
  // The group is captured by copy because the summon runs when the play resolves, and callers pass
  // temporaries that are gone by then.
  return board.Do(player, [monsters](const Call& call) { Duel::SpecialSummon(monsters, call.tp); });
}

TEST(IgnitionDestruction, TheNamedCardAllowsTheSummonAndAnEquipPays) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 10755153);
  Card set_copy = board.Place(me, LOCATION_MZONE, 10755153, kSetMonster);
  Card buried_copy = board.Place(me, LOCATION_GRAVE, 10755153);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Without the named card all three ways in are closed: the Normal Summon from the hand, the flip
  // from face-down and the Special Summon from the Graveyard.
  EXPECT_FALSE(board.CanSummon(monster));
  EXPECT_FALSE(board.CanReposition(set_copy));
  EXPECT_FALSE(buried_copy.IsCanBeSpecialSummoned({}, me));
  // The named card is equipped to the opponent's monster, so it opens the summon but cannot pay
  // for the effect later: that takes an equip on the monster itself.
  board.Equip(board.Place(me, LOCATION_SZONE, 95638658), theirs);
  EXPECT_TRUE(board.CanReposition(set_copy));
  EXPECT_TRUE(buried_copy.IsCanBeSpecialSummoned({}, me));
  board.Summon(monster).Resolve();
  EXPECT_FALSE(board.CanActivate(monster));
  Card equip =
      board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), monster);
  board.Activate(monster).Resolve();
  EXPECT_TRUE(equip.IsReason(REASON_COST));
  EXPECT_TRUE(Destroyed(theirs));
}

TEST(IgnitionDestruction, ProperlySummonedTheyStillComeBackOnlyPastTheirConditions) {
  for (Passcode code : {16898077, 11020863}) {
    SCOPED_TRACE(code);
    Board board;
    Card monster = board.Place(me, LOCATION_GRAVE, code);
    // Marks the monster as properly summoned before. That is usually what lets a monster return
    // from the Graveyard, but here an ordinary effect must still fail, and only one that ignores
    // conditions succeeds.
    monster.CompleteProcedure();
    board.SummonByEffect(monster).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    board.SummonByEffect(monster, {.ignore_conditions = true}).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  }
}

TEST(IgnitionDestruction, TheMoverSurvivesOnlyInTheMiddleAndMovesFromThere) {
  Board board;
  Card misplaced = board.Place(me, LOCATION_GRAVE, 10852583);
  Card mover = board.Place(me, LOCATION_HAND, 10852583);
  // Zones count from 0, so 2 is the middle of the five Main Monster Zones. Arriving in zone 1
  // destroys the card.
  board.SummonByEffect(misplaced).InZone(1).Resolve();
  EXPECT_TRUE(Destroyed(misplaced));
  board.Summon(mover).InZone(2).Resolve();
  // The choice is a bit mask, so 1 << 3 stands for zone 3 alone.
  board.Activate(mover).ChooseZones(1 << 3).Resolve();
  EXPECT_EQ(mover.GetSequence(), 3);
  EXPECT_FALSE(board.CanActivate(mover));
}

TEST(IgnitionDestruction, TheMoverStepsTowardASummonAndClearsItsColumn) {
  struct Case {
    int their_zone, blocked_zone, ends_in;
  };
  // The players face each other, so the opponent's zone z lies opposite my zone 4 - z. Zone 1
  // faces 3 and the mover steps there from 2. Zone 4 faces 0 and the mover goes one step only, to
  // 1. Zone 2 is already opposite, and in the last case a monster of mine blocks zone 3.
  for (auto [their_zone, blocked_zone, ends_in] :
       {Case{1, 0, 3}, {4, 0, 1}, {2, 0, 2}, {1, 3, 2}}) {
    Board board({.turn_player = opponent});
    Card mover = board.Place(me, LOCATION_MZONE, 10852583, {.sequence = 2});
    board.Place(me, LOCATION_MZONE, {}, {.sequence = blocked_zone});
    // Placed in the column where the mover ends up, to show that my own cards there are destroyed
    // too, though only if the mover has moved.
    Card own_spell = board.Place(me, LOCATION_SZONE, kFaceupSpell, {.sequence = ends_in});
    Card summoned = board.Place(opponent, LOCATION_HAND);
    board.Summon(summoned).InZone(their_zone).Resolve();
    EXPECT_EQ(mover.GetSequence(), ends_in);
    EXPECT_EQ(Destroyed(own_spell), ends_in != 2);
    // Only a mover ending in zone 3 shares the column of a monster summoned to zone 1. The one in
    // zone 4 is opposite zone 0, which the single step to 1 does not reach.
    EXPECT_EQ(Destroyed(summoned), ends_in == 3);
  }
}

// The monster summoned, returned to the hand and summoned again by one effect is a new card for
// the first summon's link: only the second summon's link moves the mover toward it.
TEST(IgnitionDestruction, TheMoverStepsOnlyTowardTheCardOfItsOwnSummon) {
  Board board({.turn_player = opponent});
  Card mover = board.Place(me, LOCATION_MZONE, 10852583, {.sequence = 2});
  Card summoned = board.Place(opponent, LOCATION_HAND);
  board
      .Do(opponent,
          [&](const Call& call) {
            Duel::SpecialSummon(summoned, call.tp, {.zones = Zones{1}});
            Duel::SendtoHand(summoned, REASON_EFFECT);
            Duel::SpecialSummon(summoned, call.tp, {.zones = Zones{1}});
          })
      .Resolve();
  ASSERT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(mover.GetSequence(), 3);
}

// While the mover's link waits, the summoned monster turned face-down and up is still the one its
// link holds: the mover steps toward it and destroys it. Banished and returned it is a new card,
// and taken by me it is no longer the opponent's: the mover stays where it is.
TEST(IgnitionDestruction, TheMoverStepsOnlyTowardTheOpponentsSummonedMonsterAsItWasHeld) {
  for (Disturbance way :
       {Disturbance::kTurnedAndBack, Disturbance::kPutBack, Disturbance::kTaken}) {
    const bool held = way == Disturbance::kTurnedAndBack;
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card mover = board.Place(me, LOCATION_MZONE, 10852583, {.sequence = 2});
    Card summoned = board.Place(opponent, LOCATION_HAND);
    // The mover's trigger is already on the chain when the monster is disturbed, so this tests
    // what its link accepts at resolution.
    board.Summon(summoned).InZone(1).Meanwhile([&] { Undergo(summoned, way); }).Resolve();
    EXPECT_EQ(mover.GetSequence(), held ? 3 : 2);
    EXPECT_EQ(Destroyed(summoned), held);
  }
}

// The summoned monster sends itself to the Graveyard as the cost of its own trigger, before the
// mover's: the mover's forced trigger still goes on the chain, and has nothing to step toward.
TEST(IgnitionDestruction, TheMoverStillAnswersASummonedMonsterThatLeftFirst) {
  Board board({.turn_player = opponent});
  Card mover = board.Place(me, LOCATION_MZONE, 10852583, {.sequence = 2});
  Card summoned = board.Place(opponent, LOCATION_HAND);
  board.MovesItselfOn(summoned, EVENT_SUMMON_SUCCESS, Cost::SelfToGrave, /*forced=*/true);
  int chained = 0;
  // A mover that stays in place looks the same whether its trigger resolved without effect or was
  // not made at all. Counting the links that it puts on the chain tells the two apart.
  DuelWatcher(mover, EVENT_CHAINING)
      .SetOperation([&chained, mover](const Call& call) {
        if (call.re.GetHandler() == mover) ++chained;
      })
      .RegisterFor(PLAYER_0);
  board.Summon(summoned).InZone(1).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(mover.GetSequence(), 2);
}

TEST(IgnitionDestruction, TheMoverAnswersALoneSummonAndCountsTheExtraMonsterZones) {
  Board board({.turn_player = opponent});
  Card mover = board.Place(me, LOCATION_MZONE, 10852583, {.sequence = 2});
  // Two monsters summoned at the same time do not set the mover going.
  SummonTogether(board, opponent, board.Fill(opponent, LOCATION_HAND, 2)).Resolve();
  EXPECT_EQ(mover.GetSequence(), 2);
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  // Zone 5 is an Extra Monster Zone. It lies in the opponent's column 1, which is my column 3, so
  // the mover steps there and destroys the monster.
  board.SummonByEffect(extra).InZone(5).Resolve();
  EXPECT_EQ(mover.GetSequence(), 3);
  EXPECT_TRUE(Destroyed(extra));
}

TEST(IgnitionDestruction, FiveLevelsBuyTheOpponentsWholeField) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 11020863);
  board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_SZONE, kFaceupSpell);
  for (Passcode code : {CARD_JACK_KNIGHT, CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT})
    board.Place(me, LOCATION_GRAVE, code);
  Group five;
  // Levels 1 to 4 are there and Level 5 is missing. Neither the twenty fillers nor the Level 6
  // monster can stand in for it, so the effect is refused at first.
  for (int level : {1, 2, 3, 4}) five.AddCard(board.Place(me, LOCATION_DECK, {.level = level}));
  board.Fill(me, LOCATION_DECK, 20);
  board.Place(me, LOCATION_DECK, {.level = 6});
  EXPECT_FALSE(board.CanActivate(monster));
  // Completes the five from the hand, which shows that the cost may be gathered from hand and Deck
  // together.
  five.AddCard(board.Place(me, LOCATION_HAND, {.level = 5}));
  board.Activate(monster).Choose(five).Resolve();
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_GRAVE).Includes(five));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), 0);
  Card copy = board.Place(me, LOCATION_MZONE, 11020863);
  // All five Levels are at hand again and the opponent has a monster, so the copy is refused
  // because the effect was already used this turn.
  for (int level : {1, 2, 3, 4, 5}) board.Place(me, LOCATION_HAND, {.level = level});
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(IgnitionDestruction, ALostBattleRevivesWarriorsUnlessOnlyOneMayCome) {
  for (bool locked : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 11020863);
    Group warriors = board.Fill(me, LOCATION_GRAVE, 3, kLight);
    // Strong enough to win the battle, since the revival follows only from a loss.
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    board.Attack(monster, theirs)
        .Trigger(monster)
        .Offering({warriors[0], warriors[1], warriors[2]})
        .Choose(warriors)
        .Meanwhile([&] {
          // The lock on summoning several at once arrives after three targets were chosen. None of
          // them may come then, instead of just one.
          if (locked) board.Affect(me, CARD_BLUEEYES_SPIRIT);
        })
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), locked ? 0 : 3);
  }
}

TEST(IgnitionDestruction, OnlyTheFirstLostBattleOfTheTurnRevives) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 11020863);
  Card second = board.Place(me, LOCATION_MZONE, 11020863);
  Group warriors = board.Fill(me, LOCATION_GRAVE, 2, kLight);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  // One target stays in the Graveyard, so the second defeat finds no offer because of the limit
  // and not for lack of a monster.
  board.Attack(first, theirs).Trigger(first).Choose(warriors[0]).Resolve();
  board.Attack(second, theirs).NeverOffering(second).Resolve();
  EXPECT_TRUE(warriors[1].IsLocation(LOCATION_GRAVE));
}

TEST(IgnitionDestruction, ASetTargetMustStayFacedown) {
  // Two effects with different targets and costs: 20193924 may also choose my own Set card and
  // pays no Life Points, while 11232355 has the opponent's card as its single target and pays
  // 1000.
  for (Passcode code : {11232355, 20193924}) {
    for (bool flipped : {false, true}) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, code);
      Card own = board.Place(me, LOCATION_SZONE, kTrap, kSet);
      Card theirs =
          board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}, kSet);
      Play play = board.Activate(monster);
      (code == 20193924 ? play.Offering({own, theirs}).Choose(theirs) : play)
          .Meanwhile([&] {
            // Turned face-up while the link waits, the target no longer fits. A continuous Trap
            // can remain on the field face-up, so it is still there to be spared.
            if (flipped) Duel::ChangePosition(theirs, POS_FACEUP);
          })
          .Resolve();
      EXPECT_EQ(Destroyed(theirs), !flipped);
      // The 1000 Life Points are gone in both passes, as they are paid at activation even if the
      // target then escapes.
      EXPECT_EQ(Duel::GetLP(me), code == 11232355 ? 7000 : 8000);
      if (code == 20193924) {
        // My own Set card is still a possible target, so this refusal comes from the limit.
        EXPECT_FALSE(board.CanActivate(monster));
      }
    }
  }
}

TEST(IgnitionDestruction, OnlyAnotherFaceupPsychicSavesItInTheEndPhase) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 11232355);
    // A face-down Psychic does not help, so the monster is destroyed in the second pass only.
    board.Place(me, LOCATION_MZONE, kPsychic, {.position = position});
    board.EndTurn().Resolve();
    EXPECT_EQ(Destroyed(monster), position == POS_FACEDOWN_DEFENSE);
  }
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 11232355);
  // With no other Psychic the trigger does go on the chain, but the monster is face-down when it
  // resolves and stays.
  board.EndTurn().Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

TEST(IgnitionDestruction, ItsEndPhaseDestructionIsTriedOnce) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 11232355);
  // The protection makes the destruction fail. The forced trigger must then not come back within
  // the same End Phase, which would otherwise repeat without end.
  board.Affect(monster, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.EndTurn().Forced(monster).NoLongerOffering(monster).Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

TEST(IgnitionDestruction, EachOpposingSpecialSummonPaysForOneDestruction) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 13478040);
  Group theirs = board.Fill(opponent, LOCATION_GRAVE, 2);
  // A Special Summon on my side does not count toward the effect.
  SummonTogether(board, me, board.Place(me, LOCATION_GRAVE)).Resolve();
  // Two monsters in one summon count as one, so after a single use nothing is left to pay with
  // although the second monster is still a target.
  SummonTogether(board, opponent, theirs).Resolve();
  board.Activate(monster).Choose(theirs[0]).Resolve();
  EXPECT_TRUE(Destroyed(theirs[0]));
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(IgnitionDestruction, PsychicsAreCountedAgainAtResolution) {
  // The total of my face-up Psychics at resolution, the monster itself included, against three
  // opposing monsters. With 2, two are destroyed; 4 is more than the three there are, so none is;
  // with 0 the monster has left and the effect does nothing.
  for (int psychics : {0, 2, 4}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 16191953);
    // No opposing monster is there yet.
    EXPECT_FALSE(board.CanActivate(monster));
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
    Play play = board.Activate(monster).Meanwhile([&] {
      if (psychics == 0) {
        Duel::SendtoHand(monster, REASON_EFFECT);
      } else {
        board.Fill(me, LOCATION_MZONE, psychics - 1, kPsychic);
      }
    });
    (psychics == 2 ? play.ChooseAny(2) : play).Resolve();
    EXPECT_EQ(theirs.FilterCount(Destroyed), psychics == 2 ? 2 : 0);
    // The cost of 1000 is paid in all passes, even where nothing is destroyed.
    EXPECT_EQ(Duel::GetLP(me), 7000);
  }
}

TEST(IgnitionDestruction, AsManyPsychicsAsTheirMonstersDestroyOnceATurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 16191953);
  // One Psychic against one monster: an equal number is still enough.
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster).Resolve();
  EXPECT_TRUE(Destroyed(theirs));
  board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(monster));
  // Ends my turn and the opponent's, after which the effect can be used again.
  for (int i = 0; i < 2; ++i) board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(monster));
}

TEST(IgnitionDestruction, TheTargetMustStayStrongerThanAFaceupCard) {
  enum Meanwhile { kNothing, kGains, kTurnedFacedown };
  for (Meanwhile meanwhile : {kNothing, kGains, kTurnedFacedown}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 16556849);
    // Just 100 ATK above the monster, so that a gain of 100 makes them equal, which is no longer
    // enough to destroy it.
    Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = monster.GetAttack() + 100});
    board.Place(me, LOCATION_MZONE, kLight);
    // One LIGHT monster in the Graveyard and one on the field do not cover the cost; only a second
    // one in the Graveyard does.
    board.Place(me, LOCATION_GRAVE, kLight);
    EXPECT_FALSE(board.CanActivate(monster));
    board.Place(me, LOCATION_GRAVE, kLight);
    board.Activate(monster)
        .Meanwhile([&] {
          if (meanwhile == kGains) board.Affect(monster, EFFECT_UPDATE_ATTACK, 100);
          if (meanwhile == kTurnedFacedown) Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    // Both LIGHT monsters stay banished even where the target survives, because they were the
    // cost.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 2);
    EXPECT_EQ(Destroyed(stronger), meanwhile == kNothing);
    if (meanwhile != kNothing) continue;
    board.Fill(me, LOCATION_GRAVE, 2, kLight);
    board.Place(opponent, LOCATION_MZONE, {.attack = monster.GetAttack() + 100});
    EXPECT_FALSE(board.CanActivate(monster)) << "a second time in the turn";
  }
}

TEST(IgnitionDestruction, ACardFromTheHandPaysOncePerTurn) {
  // 16956455 discards its card and 16898077 sends it without a discard, which is why the reason is
  // compared with the code.
  for (Passcode code : {16898077, 16956455}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    // Two cards on either side, so that a cost and a target remain for the refused second use.
    Group hand = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL});
    Group theirs = board.Fill(opponent, LOCATION_SZONE, 2, kFaceupSpell);
    board.Activate(monster).Choose(hand[0]).Choose(theirs[0]).Resolve();
    EXPECT_TRUE(hand[0].IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(hand[0].IsReason(REASON_DISCARD), code == 16956455);
    EXPECT_TRUE(Destroyed(theirs[0]));
    EXPECT_FALSE(board.CanActivate(monster));
  }
}

TEST(IgnitionDestruction, TheFivePunishmentsShareOneUse) {
  struct Case {
    Location place;
    Plain plain;
    // Returns the play unresolved, so the caller can still add whether the trigger is declined or
    // used.
    std::function<Play(Board&, Card)> move;
  };
  // One event for each of the five triggers: a Normal Summon, a Special Summon, a Set monster, a
  // Set Trap and a monster turned face-down.
  const Case cases[] = {
      {LOCATION_HAND, {}, &Board::Summon},
      {LOCATION_HAND, {}, [](Board& board, Card c) { return SummonTogether(board, opponent, c); }},
      {LOCATION_HAND, {}, &Board::Set},
      {LOCATION_HAND, kTrap, &Board::Set},
      {LOCATION_MZONE,
       {},
       [](Board& board, Card c) {
         return board.ChangePosition(opponent, c, POS_FACEDOWN_DEFENSE);
       }},
  };
  for (const Case& test : cases) {
    Board board({.turn_player = opponent});
    Card monster = board.Place(me, LOCATION_MZONE, 16898077);
    Card spared = board.Place(opponent, test.place, test.plain);
    // The punishments are optional: if declined, the card is left alone.
    test.move(board, spared).Decline(monster).Resolve();
    EXPECT_FALSE(Destroyed(spared));
  }
  for (const Case& test : cases) {
    Board board({.turn_player = opponent});
    Card monster = board.Place(me, LOCATION_MZONE, 16898077);
    Card victim = board.Place(opponent, test.place, test.plain);
    test.move(board, victim).Trigger(monster).Resolve();
    EXPECT_TRUE(Destroyed(victim));
    // The destruction is followed by 800 damage.
    EXPECT_EQ(Duel::GetLP(opponent), 7200);
    // Setting a Trap would normally be punished as well. It draws no offer here, whichever of the
    // five was used before.
    board.Set(board.Place(opponent, LOCATION_HAND, kTrap)).NeverOffering(monster).Resolve();
  }
}

TEST(IgnitionDestruction, OnlyTheOpponentsOwnSummonsInTheirTurnArePunished) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 16898077);
  // An opposing summon, but in my turn.
  SummonTogether(board, opponent, board.Place(opponent, LOCATION_GRAVE))
      .NeverOffering(monster)
      .Resolve();
  board.EndTurn().Resolve();
  // The opponent's turn, but my own summon.
  SummonTogether(board, me, board.Place(me, LOCATION_GRAVE)).NeverOffering(monster).Resolve();
  Card sturdy = board.Place(opponent, LOCATION_HAND);
  // The trigger is used and destroys nothing, so the 800 damage must not follow: Life Points stay
  // at 8000.
  board.Affect(sturdy, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Summon(sturdy).Trigger(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(IgnitionDestruction, APunishmentNeedsItsCardStillThere) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, 16898077);
  Card summoned = board.Place(opponent, LOCATION_HAND);
  board.Summon(summoned)
      .Trigger(monster)
      .Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(Destroyed(summoned));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(IgnitionDestruction, DarkMonstersInTheGraveyardSetItsStage) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 19357125);
  Group hidden = board.Fill(opponent, LOCATION_MZONE, 2, {}, kSetMonster);
  Card faceup = board.Place(opponent, LOCATION_MZONE);
  // The change in ATK as the DARK monsters in my Graveyard go from one to five: 400 less with one,
  // 400 more with two to four, none with five. Only at five can the effect be activated.
  for (int change : {-400, 400, 400, 400, 0}) {
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
    EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack() + change);
    EXPECT_EQ(board.CanActivate(monster), change == 0);
  }
  board.Activate(monster).Resolve();
  EXPECT_EQ(hidden.FilterCount(Destroyed), 2);
  // The effect destroys face-down monsters only.
  EXPECT_TRUE(faceup.IsOnField());
}

TEST(IgnitionDestruction, SpellCountersArePricedByAttack) {
  // One counter for every 700 ATK begun, and at least one: 0 and 700 cost 1, 1400 costs 2, and
  // 1401 already costs 3.
  for (auto [attack, price] : {std::pair{0, 1}, {700, 1}, {1400, 2}, {1401, 3}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 21051146);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = attack});
    // Would cost four counters. Only three are there, so this monster must be missing from the
    // offer.
    board.Place(opponent, LOCATION_MZONE, {.attack = 2101});
    for (int i = 0; i < 3; ++i) {
      Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
      // Gives the blank Spell an activation of its own. Three Spells resolved put three counters
      // on the monster.
      Activation(spell).Register();
      board.Activate(spell).Resolve();
    }
    board.Activate(monster).Offering({monster, theirs}).Choose(theirs).Resolve();
    EXPECT_TRUE(Destroyed(theirs));
    EXPECT_EQ(monster.GetCounter(COUNTER_SPELL), 3 - price);
  }
}

TEST(IgnitionDestruction, AnotherDinosaurShieldsItUntilItIsDestroyed) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 24454387);
  Card dinosaur = board.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // While another Dinosaur stands beside it, the monster cannot be attacked. Its own effect
  // removes that Dinosaur and with it the protection.
  EXPECT_FALSE(attacker.GetAttackableTarget().monsters.IsContains(monster));
  board.Activate(monster).Resolve();
  EXPECT_TRUE(Destroyed(dinosaur));
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.IsContains(monster));
}

TEST(IgnitionDestruction, TheDinosaurDestroysOnceATurnWhicheverCopyIsUsed) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 24454387);
  Card copy = board.Place(me, LOCATION_MZONE, 24454387);
  Card spell = board.Place(me, LOCATION_SZONE, kFaceupSpell);
  board.Activate(monster).Choose(spell).Resolve();
  EXPECT_TRUE(Destroyed(spell));
  EXPECT_FALSE(board.CanActivate(copy));
  for (int i = 0; i < 2; ++i) board.EndTurn().Resolve();
  // The Spell is gone by now and the copy can still activate, so it was not a missing target that
  // held it back.
  EXPECT_TRUE(board.CanActivate(copy));
}

TEST(IgnitionDestruction, MonstersWeakenedBelowItAreSweptAway) {
  enum Meanwhile { kStays, kLeaves, kTurnedFacedown };
  for (Meanwhile meanwhile : {kStays, kLeaves, kTurnedFacedown}) {
    bool stays = meanwhile == kStays;
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 27012717);
    // The effect takes 500 ATK from the opposing monsters. This one drops to exactly the monster's
    // own ATK and is spared, since only lower values are destroyed; the other falls below it.
    Card equal = board.Place(opponent, LOCATION_MZONE, {.attack = monster.GetTextAttack() + 500});
    Card weaker = board.Place(opponent, LOCATION_MZONE, {.attack = monster.GetTextAttack()});
    Card own = board.Place(me, LOCATION_MZONE);
    board.Activate(monster)
        .Meanwhile([&] {
          if (meanwhile == kLeaves) Duel::SendtoHand(monster, REASON_EFFECT);
          if (meanwhile == kTurnedFacedown) Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_FALSE(Destroyed(equal));
    EXPECT_EQ(Destroyed(weaker), stays);
    // The sweep covers my side too.
    EXPECT_EQ(Destroyed(own), stays);
    if (!stays) continue;
    // With 0 ATK this would be an easy victim, so the refusal is due to the limit.
    board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    EXPECT_FALSE(board.CanActivate(monster));
  }
}

}  // namespace

// A forced trigger of `holder`'s on `event`, used once, whose cost banishes `moved` and puts it
// back face-down at once: a new card before the links that answer the same event.
static void BanishesAndSetsBackOn(Card holder, EventCode event, Card moved, Position back) {
  // The move is made as a cost because costs are paid when the link is put on the chain, before
  // later links for the same event are made. In the operation it would come too late.
  ForcedTrigger(holder, LOCATION_MZONE, event)
      .SetCountLimit(1)
      .SetCost([moved, back](const Call& call) {
        // A probe only asks whether the cost could be paid and must not move the card.
        if (call.IsProbe()) return true;
        Duel::Remove(moved, POS_FACEUP, REASON_COST | REASON_TEMPORARY);
        Duel::ReturnToField(moved, back);
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
}

// A card Set, or turned face-down, that an earlier link's cost banishes and puts back face-down
// before the punishment is made is a new card, not one of the event's, and is neither destroyed
// nor paid for: the Set punishment is still offered, and the turn one, left with no face-down
// card of its event, is not.
TEST(IgnitionDestruction, APunishmentSparesACardThatMovedOnBeforeItsLink) {
  struct Case {
    const char* what;
    Location place;
    Plain plain;
    EventCode event;
    Position back;
    // Whether the punishment is still offered after the card has moved on. If it is, it gets used
    // and must find nothing to destroy.
    bool offered;
    std::function<Play(Board&, Card)> move;
  };
  const Case cases[] = {
      {"monster Set", LOCATION_HAND, {}, EVENT_MSET, POS_FACEDOWN_DEFENSE, true, &Board::Set},
      {"Trap Set", LOCATION_HAND, kTrap, EVENT_SSET, POS_FACEDOWN, true, &Board::Set},
      {"turned face-down",
       LOCATION_MZONE,
       {},
       EVENT_CHANGE_POS,
       POS_FACEDOWN_DEFENSE,
       false,
       [](Board& board, Card c) {
         return board.ChangePosition(opponent, c, POS_FACEDOWN_DEFENSE);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Board board({.turn_player = opponent});
    Card monster = board.Place(me, LOCATION_MZONE, 16898077);
    Card spared = board.Place(opponent, test.place, test.plain);
    // The holder belongs to the turn player and its trigger is forced, so its cost is paid before
    // my optional punishment comes up.
    BanishesAndSetsBackOn(board.Place(opponent, LOCATION_MZONE), test.event, spared, test.back);
    Play play = test.move(board, spared);
    (test.offered ? play.Trigger(monster) : play.NeverOffering(monster)).Resolve();
    EXPECT_TRUE(spared.IsOnField() && spared.IsFacedown());
    // Without a destruction the 800 damage does not follow either.
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}
