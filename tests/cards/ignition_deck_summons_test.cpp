/*
 * Checks effects that Special Summon monsters from the Deck, hand or Extra Deck, or bring Tokens,
 * together with their costs, their limits and the restrictions they leave on later summons. The
 * tests stock the source with matching monsters, activate, and where timing matters change the
 * board in Meanwhile, between activation and resolution. Delayed destruction is reached by ending
 * turns, and two EndTurn calls bring the same player's turn round again. After a first use, tests
 * of a limit put fresh targets in place, so that only the limit can explain a refusal.
 */
#include "board.h"

namespace {

// What 14878871 fetches in pairs. It is an Effect Monster, so there is an effect to negate when
// IsDisabled is checked.
const Plain kBeast = {.type = TYPE_EFFECT, .race = RACE_BEAST, .level = 3};
const Plain kPsychic = {.race = RACE_PSYCHIC, .level = 3};

// Looks only at my Monster Zones. The Tokens have codes of their own, 30327675 for the ignition
// effect and 30327676 for the trigger, so counting by code tells which effect brought them.
int Count(Passcode code) {
  return Duel::GetFieldGroup(me, LOCATION_MZONE).FilterCount([=](Card c) {
    return c.IsCode(code);
  });
}

TEST(IgnitionDeckSummons, TheBeastsAreNegatedAndDestroyedUnlessTheyLeftInBetween) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 14878871);
  // With the card itself these take four of the five Main Monster Zones, so two Beasts fit only
  // because the card leaves its own zone as it activates.
  board.Fill(me, LOCATION_MZONE, 3);
  Group beasts = board.Fill(me, LOCATION_DECK, 2, kBeast);
  board.Activate(card).Resolve();
  EXPECT_TRUE(beasts.IsExists(&Card::IsDisabled, 2));
  // Leaving the field and coming back makes this Beast a new arrival that the End Phase must
  // spare. The other one stays put and shows that the destruction did take place.
  board.Destroy(opponent, beasts[0]).Resolve();
  board.SummonByEffect(beasts[0]).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(beasts[0].IsOnField());
  EXPECT_TRUE(beasts[1].IsLocation(LOCATION_GRAVE));
}

// The destruction outlives the turn: a Beast that could not be destroyed in its End Phase is
// destroyed in the next End Phase that finds it marked, the opponent's too; once none is marked,
// a Beast summoned anew is left alone.
TEST(IgnitionDeckSummons, ABeastThatOutlastsItsEndPhaseIsDestroyedInALaterOne) {
  for (bool both_turns : {false, true}) {
    SCOPED_TRACE(both_turns);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 14878871);
    Group beasts = board.Fill(me, LOCATION_DECK, 2, kBeast);
    board.Activate(card).Resolve();
    // The handle is kept because the protection has to be lifted later, while the Beast is still
    // on the field.
    Effect kept = board.Affect(beasts[0], EFFECT_INDESTRUCTABLE_EFFECT, true);
    board.EndTurn().Resolve();
    ASSERT_TRUE(beasts[0].IsOnField());
    EXPECT_TRUE(beasts[1].IsLocation(LOCATION_GRAVE));
    if (both_turns) {
      board.EndTurn().Resolve();
      ASSERT_TRUE(beasts[0].IsOnField()) << "still indestructible in the opponent's End Phase";
    }
    // Without the extra turn the next End Phase is the opponent's, with it mine, so the late
    // destruction is seen in the turn of either player.
    kept.Reset();
    board.EndTurn().Resolve();
    EXPECT_TRUE(beasts[0].IsLocation(LOCATION_GRAVE));
    // This Beast was destroyed on time in the first End Phase. Summoned again it must outlast an
    // End Phase of both players, which shows that nothing is left waiting for it.
    board.SummonByEffect(beasts[1]).Resolve();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(beasts[1].IsOnField());
  }
}

// A Beast turned face-down and back, or banished and returned, has lost the mark and is spared; one
// the opponent took still bears it and is destroyed.
TEST(IgnitionDeckSummons, TheMarkFollowsTheBeastOnlyWhileItStaysFaceUp) {
  struct Case {
    const char* move;
    // Run after the Beasts have arrived and before the turn ends, on the first Beast only. The
    // second is left untouched and has to be destroyed in every case.
    std::function<void(Board&, Card)> play;
    bool destroyed;
  };
  const Case cases[] = {
      {"turned face-down and back",
       [](Board& board, Card beast) {
         // Both changes are resolved as separate plays, so the Beast really lies face-down in
         // between.
         board.ChangePosition(opponent, beast, POS_FACEDOWN_DEFENSE).Resolve();
         board.ChangePosition(opponent, beast, POS_FACEUP_ATTACK).Resolve();
       },
       false},
      {"banished and returned",
       [](Board& board, Card beast) {
         board.Banish(opponent, beast).Resolve();
         board.SummonByEffect(beast).Resolve();
       },
       false},
      {"taken by the opponent",
       [](Board& board, Card beast) {
         // Only control changes here: the Beast stays face-up on the field, so its mark holds and
         // the End Phase finds it on the opponent's side.
         board.Do(opponent, [beast](const Call&) { Duel::GetControl(beast, opponent); }).Resolve();
       },
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.move);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 14878871);
    Group beasts = board.Fill(me, LOCATION_DECK, 2, kBeast);
    board.Activate(card).Resolve();
    test.play(board, beasts[0]);
    board.EndTurn().Resolve();
    EXPECT_EQ(beasts[0].IsLocation(LOCATION_GRAVE), test.destroyed);
    EXPECT_TRUE(beasts[1].IsLocation(LOCATION_GRAVE));
  }
}

// Each use keeps its own mark and its own End Phase destruction: a later use neither takes over an
// earlier Beast that still waits nor spares it.
TEST(IgnitionDeckSummons, ASecondUseWaitsApartFromTheFirst) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 14878871);
  Card copy = board.Place(me, LOCATION_HAND, 14878871);
  Group first = board.Fill(me, LOCATION_DECK, 2, kBeast);
  board.Activate(card).Resolve();
  // Protection carries this Beast past two End Phases, so that it is still waiting when the second
  // use is made in my next turn.
  Effect kept = board.Affect(first[0], EFFECT_INDESTRUCTABLE_EFFECT, true);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  ASSERT_TRUE(first[0].IsOnField());
  board.SummonByEffect(copy).Resolve();
  // Added only now, so the Deck offered the first use exactly two Beasts and offers the second use
  // exactly these two, with nothing to choose either time.
  Group second = board.Fill(me, LOCATION_DECK, 2, kBeast);
  board.Activate(copy).Resolve();
  ASSERT_TRUE(second.IsExists(&Card::IsOnField, 2));
  board.EndTurn().Resolve();
  // The second pair goes in the End Phase of its own turn, while the protected Beast of the first
  // use stays until its protection is lifted.
  EXPECT_TRUE(second.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }, 2));
  EXPECT_TRUE(first[0].IsOnField());
  kept.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(first[0].IsLocation(LOCATION_GRAVE));
}

TEST(IgnitionDeckSummons, TheBeastsComeOnceATurnWhicheverCopyCallsThem) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 14878871);
  Card copy = board.Place(me, LOCATION_MZONE, 14878871);
  // Four Beasts, so two are left after the first use and the copy is not refused for lack of
  // targets.
  board.Fill(me, LOCATION_DECK, 4, kBeast);
  board.Activate(card).ChooseAny(2).Resolve();
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(IgnitionDeckSummons, ABeastThatCouldNotBeSummonedIsNotDestroyedInTheDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 14878871);
  Group beasts = board.Fill(me, LOCATION_DECK, 2, kBeast);
  // The filter matches both Beasts but not the activating card, so my side can hold one of the
  // pair and the other cannot be summoned. That one must still be in the Deck after the End Phase,
  // hence the count of 1.
  for (Card beast : beasts)
    beast.SetUniqueOnField(Side::You, [](Card c) { return !c.IsCode(14878871); });
  board.Activate(card).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(beasts.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); }), 1);
}

TEST(IgnitionDeckSummons, TheSingleSummonLockStopsPairsEvenAtResolution) {
  // Three effects that summon two monsters at once. The Deck is stocked with both kinds, so
  // whichever card is tested has its targets and only the lock can stop it.
  for (Passcode code : {14878871, 1834753, 30327674}) {
    for (bool in_response : {false, true}) {
      Board board;
      Card card = board.Place(me, LOCATION_MZONE, code);
      board.Fill(me, LOCATION_DECK, 2, kBeast);
      board.Fill(me, LOCATION_DECK, 2, kPsychic);
      // Bars its player from Special Summoning more than one monster at a time.
      auto lock = [&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); };
      if (in_response) {
        board.Activate(card).Meanwhile(lock).Resolve();
        // The activation was legal, so the lock has to be asked again at resolution: neither
        // monster may come, not even one of the two. The card is subtracted because it may still
        // be on the field.
        EXPECT_TRUE((Duel::GetFieldGroup(me, LOCATION_MZONE) - card).empty()) << code;
      } else {
        lock();
        EXPECT_FALSE(board.CanActivate(card)) << code;
      }
    }
  }
}

TEST(IgnitionDeckSummons, ThePsychicsComeOnceWhileItStays) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 1834753);
  Group psychics = board.Fill(me, LOCATION_DECK, 2, kPsychic);
  board.Activate(card).Resolve();
  EXPECT_TRUE(psychics.IsExists([](Card c) { return c.IsOnField() && c.IsControler(me); }, 2));
  // The effect costs 2000 Life Points.
  EXPECT_EQ(Duel::GetLP(me), 6000);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Fill(me, LOCATION_DECK, 2, kPsychic);
  // It is my turn again and the Deck holds new Psychics, yet the effect stays used: the limit
  // lasts as long as the card remains on the field, not just for the turn.
  EXPECT_FALSE(board.CanActivate(card));
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SendtoHand(card, REASON_EFFECT);
            // Asked inside a running effect because the question needs that effect as its
            // argument. Back in the hand, the card cannot be Special Summoned, so a Normal Summon
            // has to bring it back and renew its use.
            EXPECT_FALSE(card.IsCanBeSpecialSummoned(call.e, me));
          })
      .Resolve();
  board.Summon(card).Resolve();
  EXPECT_TRUE(board.CanActivate(card));
}

TEST(IgnitionDeckSummons, ADiscardBringsTheNamedMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 21362970);
  Card paid = board.Place(me, LOCATION_HAND);
  // A monster without the wanted name, which must stay in the Deck.
  board.Place(me, LOCATION_DECK);
  board.Place(me, LOCATION_DECK, 94878265);
  board.Activate(card).Resolve();
  EXPECT_TRUE(paid.IsReason(REASON_DISCARD));
  EXPECT_EQ(Count(94878265), 1);
  // Cost and target are both replaced, so the refusal comes from the limit of one use a turn.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, 94878265);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(IgnitionDeckSummons, TheDeckSummonsDeclareHowManyComeFromWhosePlaces) {
  // The count and places expected in the operation info, which is read once the effect is
  // activated and before it resolves. Its card list must be empty, since the monsters are picked
  // only at resolution.
  struct Case {
    Passcode code;
    int count;
    Location places;
  };
  for (auto [code, count, places] :
       {Case{14878871, 2, LOCATION_DECK}, Case{1834753, 2, LOCATION_DECK},
        Case{21362970, 1, LOCATION_DECK}, Case{22666164, 1, LOCATION_HAND | LOCATION_DECK}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    board.Fill(me, LOCATION_DECK, 2, kBeast);
    board.Fill(me, LOCATION_DECK, 2, kPsychic);
    board.Place(me, LOCATION_DECK, 94878265);
    board.Place(me, LOCATION_DECK, 58054262);
    // Pays the discard of 21362970.
    board.Place(me, LOCATION_HAND);
    auto declared = [&, count = count, code = code, places = places] {
      std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
      // A failed assertion leaves only this lambda, which is enough to keep an empty info from
      // being read below.
      ASSERT_TRUE(info.has_value()) << code;
      EXPECT_TRUE(info->cards.empty()) << code;
      EXPECT_EQ(info->count, count) << code;
      EXPECT_EQ(info->player, me) << code;
      EXPECT_EQ(info->places(), places) << code;
    };
    if (code != 22666164) {
      board.Activate(card).Inspect(declared).Resolve();
      continue;
    }
    // The combination needs its three components on the field and an explicit choice of them, so
    // it is played apart from the others.
    Group components;
    for (Passcode component : {60999392, 23782705, 96384007})
      components.AddCard(board.Place(me, LOCATION_MZONE, component));
    board.Activate(card).Choose(components).Inspect(declared).Resolve();
  }
}

TEST(IgnitionDeckSummons, OneOfEachComponentCombinesDespiteSummoningConditions) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 22666164);
  Card combined = board.Place(me, LOCATION_DECK, 58054262);
  // A summoning condition that would turn away an ordinary effect; this one must summon the card
  // in spite of it.
  combined.AddCannotBeSpecialSummoned();
  Card first = board.Place(me, LOCATION_MZONE, 60999392);
  // Makes three component monsters together with the other two, but of only two kinds. The refusal
  // below shows that kinds are counted, not cards.
  board.Place(me, LOCATION_MZONE, 60999392);
  Card second = board.Place(me, LOCATION_MZONE, 23782705);
  EXPECT_FALSE(board.CanActivate(card));
  Card third = board.Place(me, LOCATION_MZONE, 96384007);
  board.Activate(card).Choose({first, second, third}).Resolve();
  EXPECT_TRUE(combined.IsOnField());
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
}

// Three face-up copies of each component, four of them filling the Monster Zones beside it and five
// in the Spell & Trap Zones: one of each goes, one of them from a Monster Zone for the combined
// form.
TEST(IgnitionDeckSummons, OneOfEachComponentOfAFullFieldFreesAZone) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 22666164);
  Card combined = board.Place(me, LOCATION_DECK, 58054262);
  Group field;
  for (Passcode component : {60999392, 23782705, 96384007, 60999392}) {
    field.AddCard(board.Place(me, LOCATION_MZONE, component));
  }
  for (Passcode component : {60999392, 23782705, 96384007, 23782705, 96384007}) {
    field.AddCard(board.Place(me, LOCATION_SZONE, component, {.position = POS_FACEUP}));
  }
  // Counted in the order of adding, this is 23782705 from a Monster Zone and 60999392 and 96384007
  // from the Spell & Trap Zones. Only the first frees a zone that the combined form can use.
  Group sent = field[1] + field[4] + field[6];
  board.Activate(card).Choose(sent).Resolve();
  // Goes through all nine, so the six that were not chosen are checked to have stayed.
  for (Card component : field)
    EXPECT_EQ(component.IsLocation(LOCATION_GRAVE), sent.IsContains(component));
  EXPECT_TRUE(combined.IsLocation(LOCATION_MZONE));
}

TEST(IgnitionDeckSummons, TheDragonHasTheSumOfTheLevelsAtResolution) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 23379054);
  Card fusion = board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION, .level = 5});
  Card seven =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 7});
  Card eight =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 8});
  Card twin =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 8});
  // Everything but a monster on the opponent's field is in place.
  EXPECT_FALSE(board.CanActivate(card));
  board.Place(opponent, LOCATION_MZONE);
  // The card and the Level 5 Fusion add up to 7 at activation. Meanwhile raises the card by 1, so
  // at resolution the sum is 8 and the Level 7 Synchro is no longer offered.
  board.Activate(card)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_EXTRA); })
      .Meanwhile([&] { board.Affect(card, EFFECT_UPDATE_LEVEL, 1); })
      .Offering({eight, twin})
      .Choose(eight)
      .Resolve();
  EXPECT_TRUE(eight.IsOnField());
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && fusion.IsLocation(LOCATION_REMOVED));
  // The restriction for the rest of the turn lets Dragons through and stops the Fusion, which is
  // none.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, seven));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  Card copy = board.Place(me, LOCATION_HAND, 23379054);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION, .level = 5});
  // Clears my field, because the effect asks for the card to stand alone. With a new Fusion and
  // the Level 7 Dragon at hand, only the limit stops the copy.
  board.Destroy(opponent, eight).Resolve();
  board.Summon(copy).Resolve();
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(IgnitionDeckSummons, TheDragonIsCalledOnlyWhileThisCardStandsAlone) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 23379054);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION, .level = 5});
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 7});
  board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(card));
  board.Destroy(opponent, other).Resolve();
  EXPECT_TRUE(board.CanActivate(card));
}

TEST(IgnitionDeckSummons, NoDragonComesIfTheCardLeftMeanwhile) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 23379054);
  Card fusion = board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION, .level = 5});
  Card seven =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 7});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  // The Fusion stays as well: if the card is gone, nothing is banished in part.
  EXPECT_TRUE(seven.IsLocation(LOCATION_EXTRA) && fusion.IsLocation(LOCATION_GRAVE));
}

TEST(IgnitionDeckSummons, AnEarlierSummonThatBreaksTheOathBarsTheEffect) {
  struct Case {
    Passcode code;
    Location from;
    Plain monster;
    // Whether the effect can still be activated after the earlier summon.
    bool offered;
  };
  // For 23379054 an earlier Dragon is harmless and another monster is not. 30327674 ignores
  // summons from the hand and minds the Extra Deck: a DARK Synchro is fine, one without a fitting
  // attribute is not.
  for (const auto& [code, from, monster, offered] :
       {Case{23379054, LOCATION_HAND, {.race = RACE_DRAGON}, true},
        {23379054, LOCATION_HAND, {}, false},
        {30327674, LOCATION_HAND, {}, true},
        {30327674, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .attribute = ATTRIBUTE_DARK}, true},
        {30327674, LOCATION_EXTRA, {.type = TYPE_SYNCHRO}, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    board.Place(opponent, LOCATION_MZONE);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION, .level = 5});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 7});
    Card earlier = board.Place(me, from, monster);
    board.SummonByEffect(earlier).Resolve();
    // Takes the monster away again, since its mere presence would already stop 23379054. What
    // remains is the record that it was summoned.
    board.Destroy(opponent, earlier).Resolve();
    EXPECT_EQ(board.CanActivate(card), offered) << code;
  }
}

TEST(IgnitionDeckSummons, TheTwoTokenEffectsShareOneUseATurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 30327674);
  Card in_hand = board.Place(me, LOCATION_HAND, 30327674);
  Card light =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .attribute = ATTRIBUTE_LIGHT});
  Card earth = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
  auto banish = [&](Card c) { return board.Banish(opponent, c); };
  board.Activate(card).Inspect([] { ExpectDeclaredTokens(1, 2, PLAYER_0, me); }).Resolve();
  EXPECT_EQ(Count(30327675), 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, 30327674)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, light));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, earth));
  EXPECT_TRUE(earth.IsHasEffect(CARD_CLOCK_LIZARD) && !light.IsHasEffect(CARD_CLOCK_LIZARD));
  // The trigger from the hand is refused in the same turn because the ignition effect has used up
  // the shared use.
  banish(in_hand).NeverOffering(in_hand).Resolve();
  board.EndTurn().Resolve();
  Card on_field = board.Place(me, LOCATION_MZONE, 30327674);
  // A new turn has renewed the use, so this refusal is about the place: being banished from the
  // field does not count.
  banish(on_field).NeverOffering(on_field).Resolve();
  Card after = board.Place(me, LOCATION_HAND);  // its banishment need not be the last thing done
  // This card was tributed for its own effect in the turn before, so it is banished from the
  // Graveyard here.
  board.BanishAmidEffect(opponent, card, after).Trigger(card).Resolve();
  EXPECT_EQ(Count(30327676), 2);
}

// Each effect asks whether its own token, as its labels describe it, could be summoned.
TEST(IgnitionDeckSummons, ALockThatFitsTheTokenKeepsItsEffectBack) {
  struct Case {
    bool tributes;  // the Fiend Token of the ignition, or the Fairy Token of the trigger
    // Returns true for a monster that may not be summoned, so the effect must be held back exactly
    // when the lock fits its Token.
    bool (*lock)(Effect, Card);
    bool offered;
  };
  // Neighbouring limits pin down a value: a lock from 500 DEF fits the Fiend Token and one from
  // 501 does not, so its DEF is 500. In the same way the Fairy Token has 500 ATK and 1000 DEF, and
  // the last row shows it is Level 2.
  const Case cases[] = {{true, [](Effect, Card c) { return c.IsRace(RACE_FIEND); }, false},
                        {true, [](Effect, Card c) { return c.IsRace(RACE_SPELLCASTER); }, true},
                        {true, [](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }, false},
                        {true, [](Effect, Card c) { return c.IsAttackAbove(1001); }, true},
                        {true, [](Effect, Card c) { return c.IsDefenseAbove(500); }, false},
                        {true, [](Effect, Card c) { return c.IsDefenseAbove(501); }, true},
                        {false, [](Effect, Card c) { return c.IsRace(RACE_FAIRY); }, false},
                        {false, [](Effect, Card c) { return c.IsType(TYPE_TUNER); }, false},
                        {false, [](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }, true},
                        {false, [](Effect, Card c) { return c.IsAttackAbove(500); }, false},
                        {false, [](Effect, Card c) { return c.IsAttackAbove(501); }, true},
                        {false, [](Effect, Card c) { return c.IsDefenseAbove(1000); }, false},
                        {false, [](Effect, Card c) { return c.IsDefenseAbove(1001); }, true},
                        {false, [](Effect, Card c) { return !c.IsLevel(2); }, true}};
  for (const auto& [tributes, lock, offered] : cases) {
    Board board;
    Card card = board.Place(me, tributes ? LOCATION_MZONE : LOCATION_HAND, 30327674);
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(lock);
    if (tributes) {
      EXPECT_EQ(board.CanActivate(card), offered);
      continue;
    }
    // A trigger cannot be asked for in advance as an ignition effect can; the card has to be
    // banished to see whether it is offered.
    if (offered) {
      board.Banish(opponent, card).Trigger(card).Resolve();
      EXPECT_EQ(Count(30327676), 2);
    } else {
      board.Banish(opponent, card).NeverOffering(card).Resolve();
    }
  }
}

TEST(IgnitionDeckSummons, NoLoneTokenComesWhenTheTributeHasTakenItsZoneBack) {
  Board full;  // the Tribute frees one zone, and the tokens need two
  Card crowded = full.Place(me, LOCATION_MZONE, 30327674);
  full.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(full.CanActivate(crowded));

  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 30327674);
  board.Fill(me, LOCATION_MZONE, 3);
  // The card returns to the field while its link waits. With the three others it fills four zones,
  // leaving room for one Token, and a single one must not come.
  board.Activate(card).Meanwhile([&] { Duel::SpecialSummon(card, me); }).Resolve();
  EXPECT_TRUE(card.IsOnField());
  EXPECT_EQ(Count(30327675), 0);
}

}  // namespace
