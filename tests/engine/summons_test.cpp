/*
 * Plays Normal, Flip and Special Summons on small boards and checks what is offered, where the
 * cards end up, what is paid and which events are raised. A test makes a Board, places cards and
 * registers effects on them, then describes a play that runs only when Resolve is called;
 * questions such as CanSummon are asked of the board as it stands at that moment. The Duel calls
 * name no board and act on the duel of the Board in scope, so tests with several cases make a new
 * one for each. Effects report back through their labels, captured locals or shared pointers,
 * which have to outlive the Resolve that fills them.
 */
#include "board.h"

namespace {

constexpr Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

// Counts the times that the card's own event is raised, in its label.
Effect Tally(Card card, EventCode event) {
  return Watcher(card, event)
      .SetOperation([](const Call& call) {
        // Both label values are written again each time: the count first, the reason of the latest
        // event second. After one tribute for a summon the label is {1, REASON_SUMMON}; plain
        // GetLabel() reads the count and GetLabel<Reason>(1) the reason.
        call.e.SetLabel({call.e.GetLabel() + 1, call.r});
      })
      .Register();
}

// A Set Counter Trap of the opponent's that negates a summon and destroys its monsters.
Card Negator(Board& board, EventCode event) {
  // It has to lie face-down on the field before the summon is tried, or it could not answer the
  // event.
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                          {.position = POS_FACEDOWN});
  Activation(trap, event)
      .SetOperation([](const Call& call) {
        // The event group holds the monsters being summoned. The summon is negated before they are
        // destroyed, so that they go to the Graveyard without having been on the field.
        Duel::NegateSummon(call.eg);
        Duel::Destroy(call.eg, REASON_EFFECT);
      })
      .Register();
  // Handed back so that a test can name it, in Respond to use it or in NeverOffering to require
  // that it has no chance.
  return trap;
}

// Summoning and setting have to agree in each case, since both need the same tributes and the same
// free zone.
TEST(NormalSummon, NeedsTributesByLevelAndAZone) {
  struct Case {
    int level, monsters;
    EffectCode on_monsters;
    bool offered;
  };
  // Levels up to 4 need no tribute, 5 and 6 one, 7 and above two. A full field stops level 4,
  // which tributes nothing and so frees no zone, but not level 6, whose tribute makes the room.
  // One double tribute monster pays for level 7 and also for level 5; a triple one does not pay
  // for level 7.
  for (Case c : {Case{4, 0, EFFECT_NONE, true},
                 {4, 5, EFFECT_NONE, false},
                 {5, 0, EFFECT_NONE, false},
                 {6, 5, EFFECT_NONE, true},
                 {7, 1, EFFECT_NONE, false},
                 {7, 2, EFFECT_NONE, true},
                 {7, 1, EFFECT_DOUBLE_TRIBUTE, true},
                 {5, 1, EFFECT_DOUBLE_TRIBUTE, true},
                 {7, 1, EFFECT_TRIPLE_TRIBUTE, false},
                 {5, 1, EFFECT_UNRELEASABLE_SUM, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, {.level = c.level});
    for (Card monster : board.Fill(me, LOCATION_MZONE, c.monsters)) {
      // EFFECT_NONE counts as false, so those cases keep plain monsters.
      if (c.on_monsters) board.Affect(monster, c.on_monsters, 1);
    }
    EXPECT_EQ(board.CanSummon(card), c.offered) << c.level << " with " << c.monsters;
    EXPECT_EQ(board.CanSet(card), c.offered) << c.level << " with " << c.monsters;
  }
}

// Follows one Tribute Summon through its materials, the reasons left on the tributes and the use
// of the turn's summon.
TEST(NormalSummon, TributesBecomeItsMaterialsAndTheTurnsSummonIsUsed) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, {.level = 7});
  Card next = board.Place(me, LOCATION_HAND);
  Group field = board.Fill(me, LOCATION_MZONE, 3);
  Effect as_material = Tally(field[0], EVENT_BE_MATERIAL);
  Effect check = SingleEffect(card, EFFECT_MATERIAL_CHECK)
                     .SetValue([](Effect e, Card c) {
                       // Counts the materials still on the field at the moment of asking. The 2
                       // expected below shows that the check comes after the materials are set but
                       // before the tributes leave.
                       e.SetLabel(c.GetMaterial().FilterCount(&Card::IsOnField));
                     })
                     .Register();
  // The first and third monsters are chosen, so the result cannot come from simply taking the
  // first two.
  board.Summon(card).Choose({field[0], field[2]}).Resolve();
  EXPECT_TRUE(card.IsTributeSummoned() && card.IsSummonLocation(LOCATION_HAND));
  EXPECT_EQ(check.GetLabel(), 2);
  EXPECT_TRUE(field[0].IsLocation(LOCATION_GRAVE) && field[0].IsReasonCard(card));
  EXPECT_EQ(field[0].GetReasonPlayer(), me);
  EXPECT_EQ(as_material.GetLabel<Reason>(1), REASON_SUMMON);
  // A Set draws on the same allowance as a summon, so the Level 7 summon has used it up for this
  // card too.
  EXPECT_FALSE(board.CanSet(next));
  // Two turn ends, the player's own and the opponent's, bring the player's next turn and with it a
  // new summon.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSet(next));
}

TEST(NormalSummon, OnlyTributesThatMakeRoomAreOffered) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, {.level = 5});
  Group field = board.Fill(me, LOCATION_MZONE, 5);
  // A sixth monster that could be tributed but stands outside the main zones: its leaving would
  // free no zone for the new monster, so the offer below has to leave it out.
  board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION});
  board.Summon(card)
      .Offering({field[0], field[1], field[2], field[3], field[4]})
      .Choose(field[3])
      .Resolve();
  // The tribute frees the one zone the summon can use, so the monster lands where field[3] stood.
  EXPECT_EQ(card.GetSequence(), 3);
}

TEST(NormalSummon, ExtraTributesServeOnlyThePositionsOfTheirPermission) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, {.level = 5});
  Card spell = board.Place(me, LOCATION_SZONE, kSpell);
  // The permission reaches the player's Spell & Trap Zone, but its value covers face-up summons
  // alone. With no monster on the field the Spell is the only possible tribute, so the card can be
  // summoned and not set.
  SingleEffect(card, EFFECT_ADD_EXTRA_TRIBUTE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetValue(POS_FACEUP)
      .Register();
  EXPECT_FALSE(board.CanSet(card));
  board.Summon(card).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && card.IsTributeSummoned());
}

// Shows that a reduction with a count limit is spent by the summon it helps.
TEST(NormalSummon, AReductionServesOneSummon) {
  Board board;
  Group hand = board.Fill(me, LOCATION_HAND, 2, {.level = 7});
  board.Place(me, LOCATION_MZONE);
  // Two summons a turn, so that the refusal of the second card comes from its tributes and not
  // from the count.
  board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 2);
  // Level 7 needs two tributes; less one, the single monster on the field is enough. With the
  // reduction spent, hand[1] needs two again while only hand[0] stands there.
  FieldEffect(hand[0], EFFECT_DECREASE_TRIBUTE)
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetCountLimit(1)
      .SetValue(1)
      .RegisterFor(me);
  board.Summon(hand[0]).Resolve();
  EXPECT_TRUE(hand[0].IsTributeSummoned());
  EXPECT_FALSE(board.CanSummon(hand[1]));
  // A monster that needs no tribute can still be summoned, which proves that the turn's second
  // summon is left.
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND)));
}

TEST(NormalSummon, ProceduresStandBesideOrInPlaceOfTheUsualWay) {
  Board board;
  Card god = board.Place(me, LOCATION_HAND, {.level = 10});
  Card small = board.Place(me, LOCATION_HAND, {.level = 8});
  // With only_way the procedure replaces the usual two tributes, so two monsters are too few.
  // Without it, the one below is a second way beside the usual one, picked by its description.
  aux::AddNormalSummonProcedure(god, {.min = 3, .only_way = true});
  aux::AddNormalSummonProcedure(small, {.min = 1, .description = StringId{300}});
  Group field = board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanSummon(god));
  board.Summon(small).Option(StringId{300}).Choose(field[1]).Resolve();
  EXPECT_EQ(small.GetMaterialCount(), 1);
  // The field now has field[0], the Level 8 monster and this one: exactly the three that the
  // procedure needs, and fewer than the four asked for next.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(god.IsSummonable({.min_tributes = 4}));
  // The turn's own summon was spent on the Level 8 monster; a summon made by an effect goes ahead
  // all the same.
  board.Do(me, [god](const Call& call) { Duel::Summon(call.tp, god); }).Resolve();
  EXPECT_EQ(god.GetMaterialCount(), 3);
}

// Effects that search a card out and then summon it ask before the card has moved, so the answer
// may not depend on where it lies now.
TEST(NormalSummon, ACardOnItsWayToTheHandIsAskedAboutAsIfItWereThere) {
  Board board;
  Card five = board.Place(me, LOCATION_DECK, {.level = 5});
  Card four = board.Place(me, LOCATION_GRAVE);
  Card unsummonable = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_SPSUMMON});
  EXPECT_FALSE(five.CanSummonOrSet({.min_tributes = 1}));
  EXPECT_TRUE(four.IsSummonable() && four.IsMSetable());
  // A monster of this type can be neither summoned nor set in the normal way, wherever it lies.
  EXPECT_FALSE(unsummonable.CanSummonOrSet());
  board.Place(me, LOCATION_MZONE);
  EXPECT_TRUE(five.IsSummonable({.min_tributes = 1}));
  // A tribute is available now, but this monster takes none, so a demand for at least one still
  // fails.
  EXPECT_FALSE(four.IsSummonable({.min_tributes = 1}));
  board.Do(me, [five](const Call& call) { Duel::Summon(call.tp, five); }).Resolve();
  EXPECT_TRUE(five.IsLocation(LOCATION_DECK));  // the summon itself takes it only from the hand
}

TEST(NormalSummon, AnEffectCanAskForAndUseUpItsPlayersSummonOfTheTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND);
  std::string seen;
  // Asks, uses up the summon and asks again, adding two letters to the string: "yn" when the
  // summon was there and is gone afterwards.
  auto use = [&](const Call&) {
    seen += Duel::CheckSummonedCount() ? 'y' : 'n';
    Duel::IncreaseSummonedCount();
    seen += Duel::CheckSummonedCount() ? 'y' : 'n';
  };
  // The count belongs to the player whose effect resolves, so the opponent using theirs up leaves
  // the turn player's summon alone.
  board.Do(opponent, use).Resolve();
  EXPECT_TRUE(board.CanSummon(monster));
  board.Do(me, use).Resolve();
  // One "yn" for each player; the second pair would begin with n if they shared a count.
  EXPECT_EQ(seen, "ynyn");
  EXPECT_FALSE(board.CanSummon(monster) || board.CanSet(monster));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Do(me, [&](const Call&) { seen += Duel::CheckSummonedCount() ? 'y' : 'n'; }).Resolve();
  EXPECT_EQ(seen, "ynyny");
}

// Two sources of the same permission may not add up to two more summons.
TEST(NormalSummon, OneAdditionalSummonATurnHoweverManyEffectsGiveIt) {
  Board board;
  Group hand = board.Fill(me, LOCATION_HAND, 3);
  board.Summon(hand[0]).Resolve();
  for (Card spell : board.Fill(me, LOCATION_SZONE, 2, kSpell)) {
    // The value also confines the extra summon to the zone of bit 3 in the mask, which is why the
    // monster has to stand at sequence 3.
    FieldEffect(spell, LOCATION_SZONE, EFFECT_EXTRA_SUMMON_COUNT)
        .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
        .SetValue([](Effect) { return ExtraSummon{.zones = 0x8}; })
        .Register();
  }
  EXPECT_FALSE(board.CanSet(hand[1]));
  board.Summon(hand[1]).Option(0).Resolve();
  EXPECT_EQ(hand[1].GetSequence(), 3);
  // With ignore_count false the question takes the turn's count into account. Both the usual
  // summon and the additional one are gone, and the second Spell adds nothing.
  EXPECT_FALSE(hand[2].IsSummonable({.ignore_count = false}));
}

// The additional Set is a permission of its own: it opens no second summon, and it serves one
// card.
TEST(NormalSummon, AnAdditionalSetIsNoSummon) {
  Board board;
  Group hand = board.Fill(me, LOCATION_HAND, 3);
  board.Summon(hand[0]).Resolve();
  FieldEffect(board.Place(me, LOCATION_SZONE, kSpell), LOCATION_SZONE, EFFECT_EXTRA_SET_COUNT)
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .Register();
  EXPECT_FALSE(board.CanSummon(hand[1]));
  board.Set(hand[1]).Resolve();
  EXPECT_TRUE(hand[1].IsFacedown());
  EXPECT_FALSE(board.CanSet(hand[2]));
}

// Each lock has to close one way and leave the other three open. The monsters placed here are
// Warriors, so a lock that names Fish closes nothing and gives "1111".
TEST(SummonLocks, EachStopsItsOwnKindForTheMonstersItNames) {
  struct Case {
    EffectCode code;
    Race race;         // of the monsters it names
    std::string open;  // Normal Summon, Set, Flip Summon, Special Summon
  };
  const Case cases[] = {
      {EFFECT_CANNOT_SUMMON, RACE_WARRIOR, "0111"},
      {EFFECT_CANNOT_MSET, RACE_WARRIOR, "1011"},
      {EFFECT_CANNOT_FLIP_SUMMON, RACE_WARRIOR, "1101"},
      {EFFECT_CANNOT_SPECIAL_SUMMON, RACE_WARRIOR, "1110"},
      {EFFECT_CANNOT_SUMMON, RACE_FISH, "1111"},
      {EFFECT_CANNOT_FLIP_SUMMON, RACE_FISH, "1111"},
      {EFFECT_CANNOT_SPECIAL_SUMMON, RACE_FISH, "1111"},
  };
  for (const Case& c : cases) {
    Board board;
    Card hand = board.Place(me, LOCATION_HAND);
    Card down = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    Card grave = board.Place(me, LOCATION_GRAVE);
    // A monster in the Graveyard has no way of its own to be summoned, so without this procedure
    // the last digit would be 0 whatever the lock.
    SummonProcedure(grave, LOCATION_GRAVE).Register();
    // Copied so that the effect's target function holds the value itself and no reference to the
    // case.
    Race race = c.race;
    PlayerEffect(board.Place(me, LOCATION_SZONE, kSpell), c.code, Side::You)
        .SetTarget([race](Effect, Card card) { return card.IsRace(race); })
        .RegisterFor(me);
    std::string open;
    // The order has to match the digits of the open string. CanReposition stands for the Flip
    // Summon, since the monster asked about lies face-down.
    for (bool can : {board.CanSummon(hand), board.CanSet(hand), board.CanReposition(down),
                     board.CanSpecialSummon(grave)}) {
      open += can ? '1' : '0';
    }
    EXPECT_EQ(open, c.open) << c.code << " on race " << c.race;
  }
}

TEST(SummonLocks, ALimitOnSpecialSummonsHoldsForSummonsTogetherAndInSteps) {
  Board board;
  Group grave = board.Fill(me, LOCATION_GRAVE, 4);
  Card own = board.Place(me, LOCATION_HAND);
  SummonProcedure(own, LOCATION_HAND).Register();
  // One Special Summon is left to the player; the opponent is not limited.
  Effect left = board.Affect(me, EFFECT_LEFT_SPSUMMON_COUNT, 1);
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummonCount(me, 1));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummonCount(me, 2));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummonCount(opponent, 2));
  EXPECT_TRUE(board.CanSpecialSummon(own));
  board
      .Do(me,
          [&](const Call& call) {
            // Two monsters at once exceed the limit of one, so the whole summon is refused: none
            // is summoned and the one left is not spent.
            EXPECT_EQ(Duel::SpecialSummon(grave[0] + grave[1], call.tp), 0);
            // The first step takes up what is left, so the next is refused although the summon is
            // not complete yet.
            EXPECT_TRUE(Duel::SpecialSummonStep(grave[2], call.tp));
            EXPECT_FALSE(Duel::SpecialSummonStep(grave[3], call.tp));
            EXPECT_EQ(Duel::SpecialSummonComplete(), 1);
          })
      .Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE)), 1);
  // At zero even the general question fails, and with it the card's own procedure, which was
  // allowed while one was left.
  left.SetValue(0);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me));
  EXPECT_FALSE(grave[0].IsCanBeSpecialSummoned({}, me));
  EXPECT_FALSE(board.CanSpecialSummon(own));
}

// The second summon happens in place: Level 7 asks for no tributes here, though there are no
// others on the field to give.
TEST(NormalSummon, AGeminiMonsterIsSummonedAgainWhereItStands) {
  Board board;
  Card gemini = board.Place(me, LOCATION_MZONE, {.type = TYPE_GEMINI | TYPE_EFFECT, .level = 7});
  Effect summoned = Tally(gemini, EVENT_SUMMON_SUCCESS);
  board.Summon(gemini).Resolve();
  EXPECT_TRUE(gemini.IsGeminiStatus());
  // It raises the usual success event, once, though the monster never moved.
  EXPECT_EQ(summoned.GetLabel(), 1);
  EXPECT_FALSE(gemini.IsSummonable());
  board.Destroy(opponent, gemini).Resolve();
  // The status belongs to this stay on the field and is lost when the monster leaves.
  EXPECT_FALSE(gemini.IsGeminiStatus());
}

// Also tells apart two counters: a Set is a Normal Summon or Set for one and no summon for the
// other.
TEST(FlipSummon, WaitsATurnAndRaisesItsEvents) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  Effect flipped = Tally(card, EVENT_FLIP);
  Effect summoning = Tally(card, EVENT_FLIP_SUMMON);
  Effect summoned = Tally(card, EVENT_FLIP_SUMMON_SUCCESS);
  board.Set(card).Resolve();
  // A monster cannot be turned up in the turn it was set.
  EXPECT_FALSE(board.CanReposition(card));
  EXPECT_EQ(Duel::GetActivityCount(me, ACTIVITY_SUMMON), 0);
  EXPECT_EQ(Duel::GetActivityCount(me, ACTIVITY_NORMALSUMMON), 1);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Reposition(card).Resolve();
  EXPECT_TRUE(card.IsPosition(POS_FACEUP_ATTACK));
  // Each of the three events is expected once, so the labels add up to 3.
  EXPECT_EQ(flipped.GetLabel() + summoning.GetLabel() + summoned.GetLabel(), 3);
  // The Flip Summon was its change of position for this turn.
  EXPECT_FALSE(board.CanReposition(card));
}

// Runs the same negated summon under two rule sets, which differ only in whether the attempt
// counts as a Special Summon of the turn.
TEST(SummonNegation, TheMonsterNeverWasOnTheFieldAndCountsOnlyUnderOlderRules) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR3}) {
    Board board({.mode = mode});
    Group copies = board.Fill(me, LOCATION_HAND, 2);
    for (Card copy : copies) {
      SummonProcedure(copy, LOCATION_HAND).Register();
      // Both copies share this limit of one summon, so whether the second can still be summoned
      // shows whether the negated attempt was counted.
      copy.SetSPSummonOnce(1);
    }
    Effect success = Tally(copies[0], EVENT_SPSUMMON_SUCCESS);
    Effect negated = Tally(copies[0], EVENT_SPSUMMON_NEGATED);
    Card trap = Negator(board, EVENT_SPSUMMON);
    board.SpecialSummon(copies[0]).Respond(trap).Resolve();
    EXPECT_EQ(negated.GetLabel(), 1);
    EXPECT_TRUE(copies[0].IsLocation(LOCATION_GRAVE));
    // It went to the Graveyard from the attempt itself, so no effect may take it for a monster
    // that left the field.
    EXPECT_FALSE(copies[0].IsPreviousLocation(LOCATION_ONFIELD));
    EXPECT_FALSE(copies[0].IsStatus(STATUS_PROC_COMPLETE));
    EXPECT_EQ(success.GetLabel(), 0);
    // The comparison gives 1 or 0, the number expected: one summon counted under DUEL_MODE_MR3,
    // none under DUEL_MODE_MR5.
    EXPECT_EQ(Duel::GetActivityCount(me, ACTIVITY_SPSUMMON), mode == DUEL_MODE_MR3);
    EXPECT_EQ(board.CanSpecialSummon(copies[1]), mode == DUEL_MODE_MR5);
  }
}

TEST(SummonNegation, NoWindowForAProtectedSummonOrOneByAnEffect) {
  Board board;
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  board.Affect(hand[0], EFFECT_CANNOT_DISABLE_SUMMON);
  Card of_normal = Negator(board, EVENT_SUMMON);
  Card of_special = Negator(board, EVENT_SPSUMMON);
  // The trap would be offered if a window opened, so its absence is the proof that none did.
  board.Summon(hand[0]).NeverOffering(of_normal).Resolve();
  // This monster has no protection; the window is missing because an effect summons it.
  board.SummonByEffect(hand[1]).NeverOffering(of_special).Resolve();
  EXPECT_EQ(hand.FilterCount(&Card::IsOnField), 2);
  Card own = board.Place(me, LOCATION_HAND);
  SummonProcedure(own, LOCATION_HAND).Register();
  board.Affect(own, EFFECT_CANNOT_DISABLE_SPSUMMON);
  board.SpecialSummon(own).NeverOffering(of_special).Resolve();
  EXPECT_TRUE(own.IsOnField());
}

// The tribute reaches the Graveyard before the summon succeeds. A delayed trigger waits and finds
// the new monster on the field; one without the flag has missed its moment.
TEST(SummonNegation, TriggersOfTheTributesWaitForTheSummon) {
  for (bool delayed : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, {.level = 5});
    Card tribute = board.Place(me, LOCATION_MZONE);
    Negator(board, EVENT_SUMMON);
    OptionalTrigger(tribute, EVENT_TO_GRAVE)
        .SetProperty(delayed ? EFFECT_FLAG_DELAY : EFFECT_FLAG_NONE)
        .SetOperation([card](const Call&) { EXPECT_TRUE(card.IsOnField()); })
        .Register();
    if (delayed) {
      board.Summon(card).Trigger(tribute).Resolve();
    } else {
      board.Summon(card).NeverOffering(tribute).Resolve();
    }
  }
}

// A place such as LOCATION_STZONE names part of the Spell & Trap Zone. The stored origin stays
// LOCATION_SZONE, and the sequence tells which part it was.
TEST(SpecialSummon, ItsOriginAnswersToSymbolicPlacesToo) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, Plain{}, {.position = POS_FACEUP, .sequence = 2});
  board.SummonByEffect(card).Resolve();
  EXPECT_EQ(card.GetSummonLocation(), LOCATION_SZONE);
  EXPECT_TRUE(card.IsSummonLocation(LOCATION_STZONE));
  EXPECT_FALSE(card.IsSummonLocation(LOCATION_FZONE | LOCATION_PZONE));
}

// Keeps two limits apart. Ignoring the conditions does not lift the revive limit, as the third row
// shows, while ignoring the revive limit is enough in the fourth. The limit binds in the Graveyard
// and the hand but not in the Deck or Extra Deck, and being properly summoned does not lift a
// summoning condition, as in the fifth row.
TEST(SpecialSummon, ReviveLimitAndConditions) {
  struct Case {
    Location place;
    bool properly_summoned, condition;
    SummonOptions options;
    bool allowed;
  };
  const Case cases[] = {
      {LOCATION_GRAVE, false, false, {}, false},
      {LOCATION_GRAVE, true, false, {}, true},
      {LOCATION_GRAVE, false, false, {.ignore_conditions = true}, false},
      {LOCATION_GRAVE, false, false, {.ignore_revive_limit = true}, true},
      {LOCATION_GRAVE, true, true, {}, false},
      {LOCATION_HAND, false, false, {}, false},
      {LOCATION_DECK, false, true, {.ignore_conditions = true}, true},
      {LOCATION_EXTRA, false, false, {}, true},
  };
  for (const Case& c : cases) {
    Board board;
    Card card = board.Place(me, c.place);
    card.EnableReviveLimit();
    // Marks the card as summoned properly once, which satisfies the revive limit.
    if (c.properly_summoned) card.CompleteProcedure();
    if (c.condition) SingleEffect(card, EFFECT_SPSUMMON_CONDITION).Register();
    // The pointer difference prints the number of the failing row; it works only because the loop
    // takes each case by reference.
    EXPECT_EQ(card.IsCanBeSpecialSummoned({}, me, c.options), c.allowed) << &c - cases;
  }
}

TEST(SpecialSummon, AProcedureGivesTypeZoneSideAndPositionAndMayBeCancelled) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  card.EnableReviveLimit();
  SingleEffect(card, EFFECT_SPSUMMON_CONDITION).Register();
  // The procedure chooses the opponent's side, a face-up Defense Position and one use a turn. Its
  // target function asks the player, and a No calls the summon off.
  SummonProcedure(card, LOCATION_HAND)
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_DEFENSE, Side::Opponent)
      .SetCountLimit(1)
      .SetTarget([](const Call& call) { return Duel::SelectYesNo(call.tp, STRING_NONE); })
      .SetValue([](Effect) {
        // The type given here is an addition: the summon itself supplies the Special part, so the
        // monster ends with SUMMON_TYPE_SPECIAL + 1.
        return ProcedureValue{SUMMON_TYPE_NONE + 1, ZONE_CENTER_MMZ};
      })
      .Register();
  EXPECT_FALSE(board.CanSummon(card));
  // A cancelled try may not use up the count limit of 1, or the Yes that follows would have
  // nothing to answer.
  board.SpecialSummon(card).No().Resolve();
  board.SpecialSummon(card).Yes().Resolve();
  EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_MZONE, 2), card);
  EXPECT_TRUE(card.IsPosition(POS_FACEUP_DEFENSE) && card.IsStatus(STATUS_PROC_COMPLETE));
  EXPECT_EQ(card.GetSummonType(), SUMMON_TYPE_SPECIAL + 1);
  EXPECT_EQ(card.GetSummonPlayer(), me);
}

// A summon by a procedure, the monster's own, a group's or a Normal Summon's, has no summoning
// effect: neither the monster nor the events of the summon name one, though the locks and the
// summoning conditions are still asked with the procedure. A summon by an effect names that effect.
TEST(Summons, OneByAProcedureHasNoSummoningEffect) {
  enum Way { kOwnProcedure, kGroupProcedure, kNormalProcedure, kEffect };
  for (Way way : {kOwnProcedure, kGroupProcedure, kNormalProcedure, kEffect}) {
    SCOPED_TRACE(way);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, {.level = 5});
    Card onlooker = board.Place(opponent, LOCATION_MZONE);
    // Shared because the effects hold copies of their functions: the locks write through the
    // pointer and the test reads the same object afterwards.
    auto asked = std::make_shared<Effect>();  // what the locks were asked with
    Card lock = board.Place(opponent, LOCATION_SZONE, kSpell);
    for (EffectCode code : {EFFECT_CANNOT_SPECIAL_SUMMON, EFFECT_CANNOT_SUMMON}) {
      PlayerEffect(lock, code, Side::Opponent)
          .SetTarget([asked](Effect, Card, Player, SummonType, Position, Player, Effect summoning) {
            *asked = summoning;
            // The lock bars nothing; it is there only to note the effect it is asked with.
            return false;
          })
          .RegisterFor(opponent);
    }
    auto conditioned = std::make_shared<Effect>();  // what the summoning condition was asked with
    SingleEffect(card, EFFECT_SPSUMMON_CONDITION)
        .SetValue([conditioned](Effect, Effect summoning) {
          *conditioned = summoning;
          // True lets the summon through, so that the condition too merely records.
          return true;
        })
        .Register();
    struct Seen {
      int times = 0;
      Effect re;
      Player rp = PLAYER_NONE;
    };
    // The window and the success of a Special Summon, then of a Normal Summon.
    constexpr Code kEvents[] = {EVENT_SPSUMMON, EVENT_SPSUMMON_SUCCESS, EVENT_SUMMON,
                                EVENT_SUMMON_SUCCESS};
    auto seen = std::make_shared<std::array<Seen, 4>>();
    // The index ties each watcher to its place in kEvents: 0 and 1 for the window and success of a
    // Special Summon, 2 and 3 for those of a Normal Summon.
    for (int i = 0; i < 4; ++i) {
      Watcher(onlooker, LOCATION_MZONE, kEvents[i])
          .SetOperation([seen, i](const Call& call) {
            (*seen)[i] = {(*seen)[i].times + 1, call.re, call.rp};
          })
          .Register();
    }

    // Stays empty for the Normal Summon's procedure and for the summon by an effect, which the
    // check further down allows for.
    Effect procedure;
    if (way == kOwnProcedure) {
      procedure = SummonProcedure(card, LOCATION_HAND).Register();
      board.SpecialSummon(card).Resolve();
    } else if (way == kGroupProcedure) {
      Card source = board.Place(me, LOCATION_SZONE, kSpell);
      // Its operation returns the monsters to summon, here the one card, so the summon is begun
      // from the Spell and not from the monster.
      procedure = FieldEffect(source, LOCATION_SZONE, EFFECT_SPSUMMON_PROC_GROUP)
                      .SetOperation([card](const Call&) { return Group(card); })
                      .SetValue(SUMMON_TYPE_SPECIAL + 2)
                      .Register();
      board.SpecialSummon(source).Resolve();
    } else if (way == kNormalProcedure) {
      aux::AddNormalSummonProcedure(card, {.min = 1, .description = StringId{300}});
      Group field = board.Fill(me, LOCATION_MZONE, 2);
      board.Summon(card).Option(StringId{300}).Choose(field[0]).Resolve();
    } else {
      board.SummonByEffect(card).Resolve();
    }

    // Everything below reads traces of a finished summon, so the test stops here if there was
    // none.
    ASSERT_TRUE(card.IsLocation(LOCATION_MZONE));
    const bool special = way != kNormalProcedure;
    const Seen window = (*seen)[special ? 0 : 2];
    const Seen success = (*seen)[special ? 1 : 3];
    EXPECT_EQ(success.times, 1);
    EXPECT_EQ(success.rp, me);
    EXPECT_EQ(card.GetReasonPlayer(), me);
    if (way == kEffect) {
      // The locks ran while the effect resolved, so what they noted is the effect that the card
      // and the event have to name.
      ASSERT_TRUE(*asked && asked->IsActivated());
      EXPECT_EQ(card.GetReasonEffect(), *asked);
      EXPECT_EQ(success.re, *asked);
      EXPECT_EQ(window.times, 0);  // a summon by a resolving effect cannot be negated
    } else {
      if (procedure) {
        // The locks still learn of the procedure, though neither the card nor the events name it
        // below.
        EXPECT_EQ(*asked, procedure);
      }
      // A monster's own procedure ignores its summoning condition; a group's asks it.
      if (way == kGroupProcedure) {
        EXPECT_EQ(*conditioned, procedure);
      }
      EXPECT_FALSE(card.GetReasonEffect());
      EXPECT_FALSE(success.re);
      EXPECT_EQ(window.times, 1);
      EXPECT_FALSE(window.re);
    }
  }
}

TEST(SpecialSummon, AProcedureConfinedToTakenZonesIsNotOffered) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  SummonProcedure(card, LOCATION_HAND)
      .SetValue([](Effect) {
        // The only zone allowed is the middle one, so the four free zones beside it do not help
        // once it is taken.
        return ProcedureValue{SUMMON_TYPE_NONE, ZONE_CENTER_MMZ};
      })
      .Register();
  Card center = board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  board.Destroy(opponent, center).Resolve();
  board.SpecialSummon(card).Resolve();
  EXPECT_EQ(card.GetSequence(), 2);
}

// A procedure works only from its range, and nothing is asked of it where it cannot be used.
TEST(SpecialSummon, AProcedureIsAskedOnlyWhereItStands) {
  // Kept in the duel's state, so each new Board starts again from zero.
  struct Asks {
    int conditions = 0;
  };
  struct Case {
    Location lies;
    bool stands;
  };
  const Case cases[] = {{LOCATION_HAND, true},
                        {LOCATION_DECK, false},
                        {LOCATION_GRAVE, false},
                        {LOCATION_REMOVED, false}};
  for (const Case& c : cases) {
    Board board;
    Card card = board.Place(me, c.lies);
    SummonProcedure(card, LOCATION_HAND)
        .SetCondition([](Effect, Card) {
          ++Duel::State<Asks>().conditions;
          return true;
        })
        .Register();
    EXPECT_EQ(board.CanSpecialSummon(card), c.stands) << c.lies;
    // Read after the question above, which is what makes the engine ask. The number itself is left
    // open, as a usable procedure may be asked more than once.
    EXPECT_EQ(Duel::State<Asks>().conditions > 0, c.stands) << c.lies;
  }
}

TEST(SpecialSummon, StepsMakeOneSummonAndEffectsGivenMeanwhileSeeIt) {
  Board board;
  Group cards = board.Fill(me, LOCATION_GRAVE, 3);
  // Three of the five zones are taken, so two of the steps succeed and the third card stays in the
  // Graveyard.
  board.Fill(me, LOCATION_MZONE, 3);
  // A counter goes up for a summon that includes a monster its filter refuses. The first refuses
  // cards[1], which is summoned, and reaches 1; the second refuses cards[2], which never arrives,
  // and stays at 0.
  Duel::AddCustomActivityCounter(1, ACTIVITY_SPSUMMON, [&](Card c) { return c != cards[1]; });
  Duel::AddCustomActivityCounter(2, ACTIVITY_SPSUMMON, [&](Card c) { return c != cards[2]; });
  Effect seen;
  auto summon = [&](const Call& call) {
    for (Card card : cards) Duel::SpecialSummonStep(card, call.tp);
    // Registered after the steps but before completion, when the success event is raised, so it
    // still sees it. It sees one event for both monsters.
    seen = Tally(cards[0], EVENT_SPSUMMON_SUCCESS);
    EXPECT_EQ(Duel::SpecialSummonComplete(), 2);
  };
  board.Do(me, summon).Resolve();
  EXPECT_EQ(seen.GetLabel(), 1);
  EXPECT_TRUE(cards[2].IsLocation(LOCATION_GRAVE));
  // Two monsters, one summon: activity is counted when the steps are completed and not for each
  // card.
  EXPECT_EQ(Duel::GetActivityCount(me, ACTIVITY_SPSUMMON), 1);
  EXPECT_EQ(Duel::GetCustomActivityCount(1, me, ACTIVITY_SPSUMMON), 1);
  EXPECT_EQ(Duel::GetCustomActivityCount(2, me, ACTIVITY_SPSUMMON), 0);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetCustomActivityCount(1, me, ACTIVITY_SPSUMMON), 0);
}

// Between a step and its completion the monster is already on the field, and what is attached to
// it then may not be reset when the summon completes.
TEST(SpecialSummon, AnEquipAndAnEffectGivenBeforeTheSummonIsCompleteStay) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE);
  Card equip =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  board.Affect(equip, EFFECT_EQUIP_LIMIT, 1);
  int attack_seen = 0;
  Watcher(card, EVENT_SPSUMMON_SUCCESS)
      .SetOperation([&](Effect e) { attack_seen = e.GetHandler().GetAttack(); })
      .Register();
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SpecialSummonStep(card, call.tp);
            EXPECT_TRUE(Duel::Equip(call.tp, equip, card));
            // Adds 500 to the 1000 the monster has by itself, giving the 1500 expected both during
            // the success event and afterwards.
            SingleEffect(card, EFFECT_UPDATE_ATTACK)
                .SetValue(500)
                .SetReset(RESET_EVENT | RESETS_STANDARD)
                .Register();
            Duel::SpecialSummonComplete();
          })
      .Resolve();
  EXPECT_EQ(attack_seen, 1500);
  EXPECT_EQ(card.GetAttack(), 1500);
  EXPECT_EQ(equip.GetEquipTarget(), card);
  EXPECT_TRUE(equip.IsHasCardTarget(card));
}

TEST(SpecialSummon, LocksSeeMonstersThatDoNotExistYet) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  // Refuses whatever is no Fish or has Level 3 or more. A Level 2 Fish passes and a Level 3 Fish
  // does not, though neither is a card in the duel.
  PlayerEffect(card, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card c) { return !c.IsRace(RACE_FISH) || c.IsLevelAbove(3); })
      .RegisterFor(me);
  // With no monster named, the lock has nothing to judge, so the player can still summon in
  // general.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummonMonster(me, {.level = 2, .race = RACE_FISH}));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummonMonster(me, {.level = 3, .race = RACE_FISH}));
  EXPECT_FALSE(card.IsCanBeSpecialSummoned({}, me));

  // Only face-down positions are left for summons by the opponent. The default position includes
  // none and fails; POS_DEFENSE covers the face-down one and passes.
  board.Affect(opponent, EFFECT_FORCE_SPSUMMON_POSITION, POS_FACEDOWN);
  EXPECT_FALSE(card.IsCanBeSpecialSummoned({}, opponent));
  EXPECT_TRUE(card.IsCanBeSpecialSummoned({}, opponent, {.position = POS_DEFENSE}));
}

TEST(SpecialSummon, AProcedureTributesOnlyWhatMakesRoom) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  // The player's zones are all full, so a summon needs a tribute from among these.
  board.Fill(me, LOCATION_MZONE, 5);
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_FISH});
  TributeOptions fish{.filter = [](Card c) { return c.IsRace(RACE_FISH); }};
  EXPECT_FALSE(Duel::CheckReleaseGroup(me, fish));
  fish.opposing = true;
  EXPECT_TRUE(Duel::CheckReleaseGroup(me, fish));
  // Naming the monster to be summoned adds the need for room. The opponent's Fish could be
  // tributed, but its leaving frees none of the player's zones.
  fish.summoned = card;
  EXPECT_FALSE(Duel::CheckReleaseGroup(me, fish));
}

TEST(Uniqueness, BarsASecondCopyAndDestroysOneThatComesAnyway) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, {.code = 77});
  Card second = board.Place(me, LOCATION_HAND, {.code = 77});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.code = 77});
  for (Card card : {first, second, theirs}) card.SetUniqueOnField(Side::You, 77);
  EXPECT_FALSE(board.CanSummon(second));
  EXPECT_FALSE(second.IsCanBeSpecialSummoned({}, me));
  // A face-down copy does not break the rule, so the second may be set though not summoned.
  EXPECT_TRUE(board.CanSet(second));
  // Taking control brings a second face-up copy to this side. The newcomer is destroyed and the
  // one already there stays.
  board.Do(me, [theirs](const Call& call) { Duel::GetControl(theirs, call.tp); }).Resolve();
  EXPECT_TRUE(first.IsOnField());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// Activates a Trap that summons itself as a monster of the given type; whether that type includes
// TYPE_TRAP decides if it still counts as a Trap afterwards.
Card SummonTrapMonster(Board& board, CardType subtype, CardType as) {
  Card trap =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | subtype}, {.position = POS_FACEDOWN});
  Activation(trap)
      .SetOperation([as](const Call& call) {
        Card c = call.Handler();
        // The monster's values come first, since the card has none of its own to be summoned with.
        // They are completed between the step and the end of the summon, before its success is
        // raised.
        c.AddMonsterAttribute(as, {.attack = 1600, .level = 4, .race = RACE_REPTILE});
        Duel::SpecialSummonStep(c, call.tp, {.ignore_conditions = true});
        c.AddMonsterAttributeComplete();
        Duel::SpecialSummonComplete();
      })
      .Register();
  board.Activate(trap).Resolve();
  return trap;
}

TEST(TrapMonster, IsAMonsterOnlyWhileItStandsAsOne) {
  Board board;
  Card trap = SummonTrapMonster(board, TYPE_CONTINUOUS, TYPE_NORMAL | TYPE_TRAP);
  Card former = SummonTrapMonster(board, TYPE_NONE, TYPE_NORMAL);
  for (Card card : {trap, former}) {
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE) && card.IsMonster() && card.IsRace(RACE_REPTILE));
    EXPECT_EQ(card.GetAttack(), 1600);
    EXPECT_EQ(card.GetLevel(), 4);
    // Only the first was given TYPE_TRAP along with its monster type.
    EXPECT_EQ(card.IsTrap(), card == trap);
  }
  auto turn_down = [&](const Call&) {
    // Turned face-down, the one that is still a Trap goes back to the Spell & Trap Zone and stops
    // being a monster, while the other stays a set monster.
    Duel::ChangePosition(Group::FromCards({trap, former}), POS_FACEDOWN_DEFENSE);
  };
  board.Do(opponent, turn_down).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown() && !trap.IsMonster());
  EXPECT_TRUE(former.IsLocation(LOCATION_MZONE) && former.IsMonster());
  board.Destroy(opponent, former).Resolve();
  EXPECT_FALSE(former.IsMonster() || former.IsRace(RACE_REPTILE) || former.IsLevel(4));
  EXPECT_EQ(former.GetAttack(), 0);
  // Off the field its attack is 0, but the text value keeps the 1600 it was given.
  EXPECT_EQ(former.GetTextAttack(), 1600) << "what it is printed with as a monster";
  EXPECT_EQ(trap.GetTextAttack(), 1600);
}

TEST(NormalSummon, ATributeLimitNarrowsTheTributes) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, Plain{.level = 6});
  // True means that the card may not be tributed, so only the DARK monsters remain.
  board.Affect(card, EFFECT_TRIBUTE_LIMIT,
               [](Effect, Card tribute) { return !tribute.IsAttribute(ATTRIBUTE_DARK); });
  // One tribute is enough for Level 6, so the refusal below comes from the limit and not from the
  // number of monsters.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSummon(card) || board.CanSet(card));
  Group dark = board.Fill(me, LOCATION_MZONE, 2, {.attribute = ATTRIBUTE_DARK});
  // Three monsters stand on the field, but only the two that the limit allows may be offered.
  board.Summon(card).Offering({dark[0], dark[1]}).Choose(dark[1]).Resolve();
  EXPECT_TRUE(card.IsTributeSummoned());
}

TEST(SummonCosts, AreCheckedAndPaidForTheirOwnKindOfSummon) {
  enum Way { kNormal, kSet, kProcedure, kEffect };
  for (EffectCode code : {EFFECT_SUMMON_COST, EFFECT_SPSUMMON_COST}) {
    for (Way way : {kNormal, kSet, kProcedure, kEffect}) {
      SCOPED_TRACE(testing::Message() << code << ", way " << way);
      Board board;
      Card card = board.Place(me, LOCATION_HAND);
      Effect procedure = SummonProcedure(card, LOCATION_HAND).Register();
      // The cost function only answers whether 500 can be paid; the operation does the paying,
      // when the summon is made.
      SingleEffect(card, code)
          .SetCost([](Effect, Card, Player tp) { return Duel::CheckLPCost(tp, 500); })
          .SetOperation([](const Call& call) { Duel::PayLPCost(call.tp, 500); })
          .Register();
      // Relies on the order of the enum: kProcedure and kEffect come last and are the Special
      // Summons. A Set pays neither cost.
      bool applies = code == EFFECT_SUMMON_COST ? way == kNormal : way >= kProcedure;
      // 400 is less than the cost of 500, so a way that has the cost is impossible and the others
      // are not affected.
      Duel::SetLP(me, 400);
      const bool possible[] = {board.CanSummon(card), board.CanSet(card),
                               board.CanSpecialSummon(card),
                               card.IsCanBeSpecialSummoned(procedure, me)};
      EXPECT_EQ(possible[way], !applies);
      Duel::SetLP(me, 8000);
      // In the order of the enum, like the answers above. Making a play does not carry it out, so
      // only the one resolved below can cost anything: 8000 - 500 = 7500.
      Play plays[] = {board.Summon(card), board.Set(card), board.SpecialSummon(card),
                      board.SummonByEffect(card)};
      plays[way].Resolve();
      EXPECT_EQ(Duel::GetLP(me), applies ? 7500 : 8000);
    }
  }
}

TEST(NormalSummon, MonstersThatMustStayFaceUpAreNeverSet) {
  Board board;
  board.Affect(me, EFFECT_LIGHT_OF_INTERVENTION);
  Group cards = board.Fill(me, LOCATION_HAND, 2);
  EXPECT_FALSE(board.CanSet(cards[0]));
  board.Summon(cards[0]).InPosition(POS_FACEUP_DEFENSE).Resolve();
  // Face-down is asked for, but the monster arrives in the face-up form of the same battle
  // position.
  board.SummonByEffect(cards[1], {.position = POS_FACEDOWN_DEFENSE}).Resolve();
  for (Card card : cards) EXPECT_TRUE(card.IsPosition(POS_FACEUP_DEFENSE));
}

}  // namespace
