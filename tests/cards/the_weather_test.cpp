#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBattle = 16849715, kField = 18720257, kBounce = 27561302, kPlacer = 27784944,
                   kRestorer = 28806532;

const Plain kWeather = {.type = TYPE_EFFECT, .setcodes = {SET_THE_WEATHER}};
constexpr Lying kFaceup = {.position = POS_FACEUP};

Card PlaceLender(Board& board, Passcode code, int sequence) {
  return board.Place(me, LOCATION_SZONE, code, {.position = POS_FACEUP, .sequence = sequence});
}

// Lent to the Weather Effect monsters of its own column and the next ones, in Main Monster Zones.
TEST(TheWeather, TheBounceIsLentToTheColumnsBesideIt) {
  Board board;
  PlaceLender(board, kBounce, 2);
  Card left = board.Place(me, LOCATION_MZONE, kWeather, {.sequence = 1});
  Card normal = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_THE_WEATHER}}, {.sequence = 2});
  Card right = board.Place(me, LOCATION_MZONE, kWeather, {.sequence = 3});
  Card far = board.Place(me, LOCATION_MZONE, kWeather, {.sequence = 4});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.sequence = 0});
  Card extra = board.Place(me, LOCATION_EMZONE,
                           {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_THE_WEATHER}},
                           {.sequence = 1});
  Card spell =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  for (Card lent : {left, right}) EXPECT_TRUE(board.CanActivate(lent));
  for (Card bare : {normal, far, other, extra}) EXPECT_FALSE(board.CanActivate(bare));
  board.Activate(left).Choose({spell}).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kBounce, 0)));
}

TEST(TheWeather, OnlyOneOfEachNameAndBothLendersLendTheirOwn) {
  Board board;
  Card copy = board.Place(me, LOCATION_HAND, kBounce);
  PlaceLender(board, kBounce, 0);
  EXPECT_FALSE(board.CanActivate(copy));
  PlaceLender(board, kBattle, 1);
  Card monster = board.Place(me, LOCATION_MZONE, kWeather, {.sequence = 1});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
  board.Attack(monster, target).RespondWhen([] { return Duel::IsDamageStep(); }, monster).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
}

// The monster that paid is banished, yet the one it battled is returned while that one is still in
// the battle: turned face-down and up or taken, to its owner's hand, and also when the holder has
// come back from banishment meanwhile. Banished and returned, it is a new card outside the battle.
TEST(TheWeather, TheBattleEffectReturnsItsBattleTargetWhileThatIsStillInTheBattle) {
  struct Case {
    const char* what;
    std::function<void(Card holder, Card target)> meanwhile;
    bool returned;
  };
  for (const Case& row : {
           Case{"target turned face-down and up", [](Card, Card t) { TurnFaceDownAndUp(t); }, true},
           {"target taken", [](Card, Card t) { TakeIt(t); }, true},
           {"target banished and returned", [](Card, Card t) { BanishAndReturn(t); }, false},
           {"holder summoned back",
            [](Card h, Card) {
              EXPECT_EQ(Duel::SpecialSummon(h, me, {.ignore_conditions = true}), 1);
            },
            true},
       }) {
    SCOPED_TRACE(row.what);
    Board board;
    PlaceLender(board, kBattle, 1);
    Card holder = board.Place(me, LOCATION_MZONE, kWeather, {.sequence = 1});
    Card target = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 3000});
    board.Attack(holder, target)
        .RespondWhen([] { return Duel::IsDamageStep(); }, holder)
        .Meanwhile([&] { row.meanwhile(holder, target); })
        .Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_HAND) && target.IsControler(opponent), row.returned);
  }
}

TEST(TheWeather, TheBattleEffectNeedsAMonsterToBattle) {
  Board board;
  PlaceLender(board, kBattle, 1);
  Card monster = board.Place(me, LOCATION_MZONE, kWeather, {.sequence = 1});
  board.Attack(monster).NeverOffering(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// Banished for a lent effect in the turn, it is offered its return in the next turn's Standby
// Phase, whoever's it is; banished otherwise, it is not.
TEST(TheWeather, PaidForALentEffectItReturnsInTheNextStandbyPhase) {
  Board board;
  PlaceLender(board, kBounce, 1);
  Card placer = board.Place(me, LOCATION_MZONE, kPlacer, {.sequence = 1});
  Card restorer = board.Place(me, LOCATION_MZONE, kRestorer, {.sequence = 2});
  board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  board.Activate(placer).ChooseAny().Resolve();
  board.Activate(restorer).ChooseAny().Resolve();
  board.EndTurn().Trigger(placer).Decline(restorer).Resolve();
  EXPECT_TRUE(placer.IsLocation(LOCATION_MZONE) && placer.IsControler(me));
  EXPECT_TRUE(restorer.IsLocation(LOCATION_REMOVED));
  board.EndTurn().NeverOffering(restorer).Resolve();
}

// With the next turn skipped whole, or its Standby Phase skipped, the return waits for the next
// Standby Phase that is played.
TEST(TheWeather, ASkippedNextTurnOrStandbyPhaseHandsTheReturnOn) {
  for (bool whole_turn : {true, false}) {
    Board board;
    PlaceLender(board, kBounce, 1);
    Card placer = board.Place(me, LOCATION_MZONE, kPlacer, {.sequence = 1});
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
    if (whole_turn) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    } else {
      Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    }
    board.Activate(placer).ChooseAny().Resolve();
    ASSERT_TRUE(placer.IsLocation(LOCATION_REMOVED));
    if (!whole_turn) board.EndTurn().NeverOffering(placer).Resolve();
    board.EndTurn().Trigger(placer).Resolve();
    EXPECT_TRUE(Duel::IsTurnPlayer(me)) << whole_turn;
    EXPECT_TRUE(placer.IsLocation(LOCATION_MZONE)) << whole_turn;
  }
}

// The next turn's Standby Phase, played, uses the return up even where it could not be activated
// there; paid for in a Standby Phase, the card waits for the next turn's.
TEST(TheWeather, TheNextTurnsStandbyPhaseUsesTheReturnUp) {
  Board board;
  PlaceLender(board, kBounce, 1);
  Card placer = board.Place(me, LOCATION_MZONE, kPlacer, {.sequence = 1});
  board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  board.Activate(placer).ChooseAny().Resolve();
  Effect lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
  board.EndTurn().NeverOffering(placer).Resolve();
  lock.Reset();
  board.EndTurn().NeverOffering(placer).Resolve();
  EXPECT_TRUE(placer.IsLocation(LOCATION_REMOVED));

  Card restorer = board.Place(me, LOCATION_MZONE, kRestorer, {.sequence = 2});
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, restorer)
      .ChooseAny()
      .NoLongerOffering(restorer)
      .Resolve();
  ASSERT_TRUE(restorer.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Trigger(restorer).Resolve();
  EXPECT_TRUE(restorer.IsLocation(LOCATION_MZONE));
}

// Paid for in a Draw Phase, the card waits for the next turn's Standby Phase, and for no later
// one, whether this turn's Standby Phase is played, skipped, or skipped by a skip that starts once
// the card is banished.
TEST(TheWeather, PaidForInADrawPhaseItIsOfferedInTheNextTurnOnly) {
  enum Skip { kPlayed, kSkippedBefore, kSkippedAfter };
  for (Skip skip : {kPlayed, kSkippedBefore, kSkippedAfter}) {
    SCOPED_TRACE(skip);
    Board board;
    PlaceLender(board, kBounce, 1);
    Card placer = board.Place(me, LOCATION_MZONE, kPlacer, {.sequence = 1});
    Card spell =
        board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
    if (skip == kSkippedBefore)
      Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    if (skip == kSkippedAfter) {
      DuelWatcher(spell, EVENT_REMOVE)
          .SetCountLimit(1)
          .SetOperation([](const Call&) {
            Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
          })
          .RegisterFor(opponent);
    }
    board.EndTurn()
        .RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, placer)
        .ChooseAny()
        .Resolve();
    ASSERT_TRUE(placer.IsLocation(LOCATION_REMOVED));
    board.EndTurn().Decline(placer).Resolve();
    board.EndTurn().NeverOffering(placer).Resolve();
    EXPECT_TRUE(placer.IsLocation(LOCATION_REMOVED));
  }
}

TEST(TheWeather, BanishedOtherwiseItDoesNotReturn) {
  Board board;
  Card paid = board.Place(me, LOCATION_MZONE, kPlacer);
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(plain, LOCATION_MZONE)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE, [](Card c) { return c.IsCode(kPlacer); })))
      .Register();
  board.Activate(plain).Resolve();
  ASSERT_TRUE(paid.IsLocation(LOCATION_REMOVED));
  Card removed = board.Place(me, LOCATION_MZONE, kRestorer);
  board.Banish(me, removed).Resolve();
  board.EndTurn().NeverOffering(paid).NeverOffering(removed).Resolve();
}

TEST(TheWeather, TheFieldSpellPlacesFromTheDeckOncePerTurn) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card placed = board.Place(me, LOCATION_DECK, kBounce);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_THE_WEATHER}});
  board.Activate(field).Yes().Offering({placed}).Choose({placed}).Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_SZONE) && placed.IsFaceup());
  Card copy = board.Place(me, LOCATION_HAND, kField);
  EXPECT_FALSE(board.CanActivate(copy));

  // With my Spell & Trap Zones full it asks nothing, whatever room the opponent has.
  Board full;
  Card crowded = full.Place(me, LOCATION_HAND, kField);
  Card left = full.Place(me, LOCATION_DECK, kBounce);
  full.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  full.Activate(crowded).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

TEST(TheWeather, TheFieldSpellGivesANormalSummonOfAWeatherMonster) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card first = board.Place(me, LOCATION_HAND, Plain{});
  Card weather = board.Place(me, LOCATION_HAND, kPlacer);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(first).Resolve();
  board.Activate(field, 1).Choose({weather}).Resolve();
  EXPECT_TRUE(weather.IsLocation(LOCATION_MZONE) && weather.IsNormalSummoned());
  board.Place(me, LOCATION_HAND, kRestorer);
  EXPECT_FALSE(board.CanActivate(field, 1));
}

TEST(TheWeather, TheFieldSpellLendsWeatherSpellsAsLinkMaterial) {
  for (bool weather_link : {true, false}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card spell = PlaceLender(board, kBounce, 0);
    Card monster = board.Place(me, LOCATION_MZONE, kWeather);
    Card link = board.Place(
        me, LOCATION_EXTRA,
        {.type = TYPE_LINK | TYPE_EFFECT,
         .setcodes = weather_link ? std::vector{SET_THE_WEATHER} : std::vector<Archetype>{},
         .level = 2,
         .markers = LINK_MARKER_BOTTOM | LINK_MARKER_TOP});
    Link::AddProcedure(link, {.min = 2, .max = 2});
    EXPECT_EQ(board.CanSpecialSummon(link), weather_link);
    if (!weather_link) continue;
    board.SpecialSummon(link).Choose({monster, spell}).Resolve();
    EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE(spell.IsMonster());
    // Once per turn: another Weather Link monster has only monsters to use.
    Duel::SendtoGrave(link, REASON_RULE);
    PlaceLender(board, kBattle, 1);
    board.Place(me, LOCATION_MZONE, kWeather);
    Card second = board.Place(me, LOCATION_EXTRA,
                              {.type = TYPE_LINK | TYPE_EFFECT,
                               .setcodes = {SET_THE_WEATHER},
                               .level = 2,
                               .markers = LINK_MARKER_BOTTOM | LINK_MARKER_TOP});
    Link::AddProcedure(second, {.min = 2, .max = 2});
    EXPECT_FALSE(board.CanSpecialSummon(second));
  }
}

TEST(TheWeather, ThePlacerPlacesOnItsNormalSummonAndGuardsTheSpells) {
  Board board;
  Card placer = board.Place(me, LOCATION_HAND, kPlacer);
  Card placed = board.Place(me, LOCATION_DECK, kBattle);
  Card grave = board.Place(me, LOCATION_GRAVE, kBounce);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_THE_WEATHER}});
  board.Summon(placer).Trigger(placer).Offering({placed, grave}).Choose({placed}).Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_SZONE) && placed.IsFaceup());

  Card plain = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  Card hole = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Anyones(LOCATION_SZONE)));
  board.Do(me, [](const Call&) {}).Respond(hole).Resolve();
  EXPECT_TRUE(placed.IsOnField());
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  Card bounce =
      board.PlaceQuick(opponent, TYPE_TRAP, action::ReturnTargetToHand(Anyones(LOCATION_ONFIELD)));
  EXPECT_TRUE(board.CanActivate(bounce));
  board.Activate(bounce).By(opponent).Offering({bounce, placer}).Choose({placer}).Resolve();

  Board special;
  Card summoned = special.Place(me, LOCATION_HAND, kPlacer);
  special.Place(me, LOCATION_DECK, kBattle);
  special.SummonByEffect(summoned).NeverOffering(summoned).Resolve();

  Board full;  // with no room of its own, though the opponent has some
  Card crowded = full.Place(me, LOCATION_HAND, kPlacer);
  full.Place(me, LOCATION_DECK, kBattle);
  full.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  full.Summon(crowded).NeverOffering(crowded).Resolve();

  Board theirs_full;  // the room it asks for at resolution is mine
  Card roomy = theirs_full.Place(me, LOCATION_HAND, kPlacer);
  Card kept = theirs_full.Place(me, LOCATION_DECK, kBattle);
  theirs_full.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  theirs_full.Summon(roomy).Trigger(roomy).Choose({kept}).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_SZONE) && kept.IsControler(me));

  Board filled;  // filled before it resolves, it places nothing and asks nothing
  Card late = filled.Place(me, LOCATION_HAND, kPlacer);
  filled.Place(me, LOCATION_DECK, kBattle);
  Card unplaced = filled.Place(me, LOCATION_DECK, kBounce);
  filled.Summon(late)
      .Trigger(late)
      .Meanwhile([&] {
        filled.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
      })
      .Resolve();
  EXPECT_TRUE(unplaced.IsLocation(LOCATION_DECK));
}

TEST(TheWeather, TheRestorerPlacesUpToTwoOnceAWeatherCardGoes) {
  Board board;
  Card restorer = board.Place(me, LOCATION_MZONE, kRestorer, {.sequence = 4});  // lent nothing
  Card lender = PlaceLender(board, kBattle, 0);
  Card first = board.Place(me, LOCATION_GRAVE, kBounce);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_THE_WEATHER}});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // It waits for the end of the effect that sent the card.
  board
      .Do(opponent,
          [lender](const Call& call) {
            Duel::Destroy(lender, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          })
      .Trigger(restorer)
      .Offering({lender, first})
      .Choose({lender, first})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100 + 100);
  EXPECT_TRUE(lender.IsLocation(LOCATION_SZONE) && lender.IsFaceup());
  EXPECT_TRUE(first.IsLocation(LOCATION_SZONE) && first.IsFaceup());
  board.Destroy(opponent, lender).NeverOffering(restorer).Resolve();  // once per turn

  // With room left for only one of its two targets, its player picks which.
  Board crowded;
  Card placer = crowded.Place(me, LOCATION_MZONE, kRestorer, {.sequence = 4});
  Card gone = PlaceLender(crowded, kBattle, 0);
  Card other = crowded.Place(me, LOCATION_GRAVE, kBounce);
  crowded.Destroy(opponent, gone)
      .Trigger(placer)
      .Choose({gone, other})
      .Meanwhile([&] {
        crowded.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
      })
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_SZONE) && gone.IsLocation(LOCATION_GRAVE));
}

}  // namespace

// Banished and returned while its placing waits, the Restorer is a new card, but that link never
// reads the card itself: its target is still placed face-up.
TEST(TheWeather, TheRestorerThatCameBackNewStillPlacesItsTarget) {
  Board board;
  Card restorer = board.Place(me, LOCATION_MZONE, kRestorer, {.sequence = 4});
  Card lender = PlaceLender(board, kBattle, 0);
  Card first = board.Place(me, LOCATION_GRAVE, kBounce);
  board.Destroy(opponent, lender)
      .Trigger(restorer)
      .Choose({first})
      .Meanwhile([&] { BanishAndReturn(restorer); })
      .Resolve();
  EXPECT_TRUE(restorer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_SZONE) && first.IsFaceup());
}
