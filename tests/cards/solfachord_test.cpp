#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSearcher = 11688916, kSpell = 27870337, kTributer = 27993919,
                   kBouncer = 28115467, kField = 29650040;

constexpr Lying kFaceup = {.position = POS_FACEUP};

Plain Scale(int scale, int level = 4, std::vector<Archetype> setcodes = {SET_SOLFACHORD}) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_PENDULUM,
          .setcodes = setcodes,
          .level = level,
          .scale = scale};
}

// A quick answer of the opponent's that negates the effect of the first link.
const Action kNegateFirstLink = {.category = CATEGORY_DISABLE,
                                 .operation = [](const Call&) { Duel::NegateEffect(1); }};

TEST(Solfachord, TheSearcherSearchesOnSummonOncePerTurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kField);
  board.Summon(searcher).Trigger(searcher).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
  board.Place(me, LOCATION_DECK, kSpell);
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  // Summoned in the middle of an effect that goes on, it still answers once that effect is done.
  Board later;
  Card late = later.Place(me, LOCATION_HAND, kSearcher);
  Card found = later.Place(me, LOCATION_DECK, kField);
  Card after = later.Place(me, LOCATION_HAND);
  later.SummonAmidEffect(late, after).Trigger(late).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

// From the Pendulum Zone it answers each Pendulum Summon of its player, with no count.
TEST(Solfachord, TheSearcherReturnsAScaleAfterAPendulumSummon) {
  Board board;
  Card searcher = board.Place(me, LOCATION_PZONE, kSearcher, {.sequence = 0});
  Card high = board.Place(me, LOCATION_PZONE, Scale(8), {.sequence = 1});
  Card summoned = board.Place(me, LOCATION_HAND, Scale(2, 4, {}));
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(searcher)
      .Choose({summoned})
      .Trigger(searcher)
      .Offering({searcher, high})
      .Choose({high})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(high.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  Board theirs({.turn_player = opponent});
  Card mine = theirs.Place(me, LOCATION_PZONE, kSearcher, {.sequence = 0});
  Card low = theirs.Place(opponent, LOCATION_PZONE, Scale(1), {.sequence = 0});
  Card high_scale = theirs.Place(opponent, LOCATION_PZONE, kBouncer, {.sequence = 1});
  Card other = theirs.Place(opponent, LOCATION_HAND, Scale(2, 4, {}));
  (void)low;
  theirs.SpecialSummon(high_scale).Choose({other}).NeverOffering(mine).Resolve();
}

// In the Monster Zone it keeps its player's Solfachord effects from being negated while the two
// Solfachord scales are one even and one odd.
TEST(Solfachord, TheSearcherShieldsEffectsWhileTheScalesMixParity) {
  struct Row {
    Plain left, right;
    bool shielded;
  };
  for (auto [left, right, shielded] :
       {Row{Scale(1), Scale(2), true}, Row{Scale(1), Scale(3), false},
        Row{Scale(2), Scale(4), false}, Row{Scale(1), Scale(2, 4, {}), false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kSearcher);
    board.Place(me, LOCATION_PZONE, left, {.sequence = 0});
    board.Place(me, LOCATION_PZONE, right, {.sequence = 1});
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_SOLFACHORD}},
                            {.position = POS_FACEDOWN});
    Activation(trap).Does(action::Recover(500)).Register();
    Card negation = board.PlaceQuick(opponent, TYPE_TRAP, kNegateFirstLink);
    board.Activate(trap).Respond(negation).Resolve();
    EXPECT_EQ(Duel::GetLP(me), shielded ? 8500 : 8000) << left.scale << right.scale;
  }
  // The opponent's Solfachord effects are not shielded.
  Board board;
  board.Place(me, LOCATION_MZONE, kSearcher);
  board.Place(me, LOCATION_PZONE, Scale(1), {.sequence = 0});
  board.Place(me, LOCATION_PZONE, Scale(2), {.sequence = 1});
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_SOLFACHORD}},
                  {.position = POS_FACEDOWN});
  Activation(trap).Does(action::Recover(500)).Register();
  Card negation = board.PlaceQuick(me, TYPE_TRAP, kNegateFirstLink);
  board.Do(opponent, [](const Call&) {}).Resolve();
  board.Activate(trap).By(me).Respond(negation).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// The Link Summon is read as it was made: the Link Monster that its own forced trigger's cost
// banished and returned before the Searcher is offered, a new card that was never Link Summoned,
// still opens it.
TEST(Solfachord, TheSearcherRecoversAfterALinkSummonWhoseMonsterHasMovedOn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_MONSTER | TYPE_LINK, .setcodes = {SET_SOLFACHORD}});
  board.MovesItselfOn(link, EVENT_SPSUMMON_SUCCESS, BanishAndReturnItself, /*forced=*/true);
  Card faceup = board.Place(me, LOCATION_EXTRA, Scale(3), kFaceup);
  board.SummonByEffect(link, {.type = SUMMON_TYPE_LINK, .ignore_conditions = true})
      .Trigger(searcher)
      .Choose({faceup})
      .Resolve();
  EXPECT_FALSE(link.IsLinkSummoned());
  EXPECT_TRUE(faceup.IsLocation(LOCATION_HAND));
}

TEST(Solfachord, TheSearcherRecoversAfterASolfachordLinkSummon) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_MONSTER | TYPE_LINK, .setcodes = {SET_SOLFACHORD}});
  Card faceup = board.Place(me, LOCATION_EXTRA, Scale(3), kFaceup);
  board.Place(me, LOCATION_EXTRA, Scale(5));
  Card grave = board.Place(me, LOCATION_GRAVE, kSpell);
  board.SummonByEffect(link, {.type = SUMMON_TYPE_LINK, .ignore_conditions = true})
      .Trigger(searcher)
      .Offering({faceup, grave})
      .Choose({faceup})
      .Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_HAND));
  // Once per turn: a second Solfachord Link Summon finds it spent.
  board.Destroy(opponent, link).Resolve();
  Card again = board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_MONSTER | TYPE_LINK, .setcodes = {SET_SOLFACHORD}});
  board.SummonByEffect(again, {.type = SUMMON_TYPE_LINK, .ignore_conditions = true})
      .NeverOffering(searcher)
      .Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_MZONE));
}

// It Tributes a Solfachord Pendulum monster, itself say, for one whose left scale is 2 apart.
TEST(Solfachord, TheTributerKeepsTheParity) {
  Board board;
  Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
  board.Place(me, LOCATION_DECK, Scale(2));
  board.Place(me, LOCATION_DECK, Scale(4));
  board.Place(me, LOCATION_DECK, kTributer);
  Card low = board.Place(me, LOCATION_DECK, Scale(1));
  Card high = board.Place(me, LOCATION_DECK, Scale(5));
  board.Activate(tributer)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_DECK); })
      .Choose({tributer})
      .Offering({low, high})
      .Choose({high})
      .Resolve();
  EXPECT_TRUE(tributer.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(high.IsLocation(LOCATION_MZONE) && high.IsControler(me));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kTributer)));

  Board none;
  Card alone = none.Place(me, LOCATION_MZONE, kTributer);
  none.Place(me, LOCATION_DECK, Scale(4));
  EXPECT_FALSE(none.CanActivate(alone));
}

// While an odd scale stands, the opponent activates no Spell or Trap during its attacks.
TEST(Solfachord, TheTributerLocksSpellsAndTrapsDuringItsAttacks) {
  for (auto [scale, locked] : {std::pair(3, true), {4, false}}) {
    Board board;
    Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
    board.Place(me, LOCATION_PZONE, Scale(scale, 4, {}));
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
    board.ToBattlePhase().Resolve();
    if (locked) {
      board.Attack(tributer).NeverOffering(trap).Resolve();
    } else {
      board.Attack(tributer).By(opponent).Respond(trap).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), (locked ? 8000 : 8500) - 1000) << scale;
    EXPECT_EQ(board.CanActivate(trap), locked);  // the lock ends with the Damage Step
  }
}

TEST(Solfachord, TheTributerKeepsTheOpponentFromAnsweringAPendulumSummon) {
  Board board;
  board.Place(me, LOCATION_PZONE, Scale(0), {.sequence = 0});
  Card tributer = board.Place(me, LOCATION_PZONE, kTributer, {.sequence = 1});
  Card summoned = board.Place(me, LOCATION_HAND, Scale(2, 2));
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, kField);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.SpecialSummon(tributer)
      .Choose({summoned, searcher})
      .Trigger(searcher)
      .NotYet(trap)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, trap)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(Solfachord, TheBouncerReturnsAnOpponentsSpellOrTrap) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_HAND, kBouncer);
  board.Place(me, LOCATION_MZONE, Plain{});
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Summon(bouncer).Trigger(bouncer).Offering({trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card second = board.Place(me, LOCATION_HAND, kBouncer);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  // Summoned in the middle of an effect that goes on, it still answers once that effect is done.
  Board later;
  Card late_bouncer = later.Place(me, LOCATION_HAND, kBouncer);
  Card late_trap = later.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card after = later.Place(me, LOCATION_HAND);
  Card watcher = later.PlaceTargetWatcher(me);
  later.SummonAmidEffect(late_bouncer, after)
      .Trigger(late_bouncer)
      .Choose({late_trap})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(late_trap.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 8100);  // it targets
}

// While an even scale stands, its player takes no battle damage from its Solfachord Pendulum
// monsters' battles.
TEST(Solfachord, TheBouncerSparesBattleDamageWhileAnEvenScaleStands) {
  for (auto [scale, spared] : {std::pair(2, true), {3, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kBouncer);
    board.Place(me, LOCATION_PZONE, Scale(scale, 4, {}));
    Card weak = board.Place(me, LOCATION_MZONE, Scale(1));
    board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    board.Attack(weak, defender).Resolve();
    EXPECT_EQ(Duel::GetLP(me), spared ? 8000 : 8000 - 1500) << scale;
  }
}

TEST(Solfachord, TheSpellPlacesAScaleFromTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card scale = board.Place(me, LOCATION_DECK, Scale(1));
  board.Place(me, LOCATION_DECK, Scale(3, 4, {}));
  board.Activate(spell).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE) && scale.IsControler(me));
  Card copy = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_DECK, Scale(2));
  EXPECT_FALSE(board.CanActivate(copy));
}

// Two scales of different parity, of any archetype, go to the Extra Deck for 2 draws.
TEST(Solfachord, TheSpellTradesTwoScalesOfDifferentParityForTwoDraws) {
  for (auto [left, right, offered] : {std::tuple(1, 2, true), {1, 3, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    Card a = board.Place(me, LOCATION_PZONE, Scale(left, 4, {}), {.sequence = 0});
    Card b = board.Place(me, LOCATION_PZONE, Scale(right, 4, {}), {.sequence = 1});
    board.Fill(me, LOCATION_DECK, 3);
    EXPECT_EQ(board.CanActivate(spell), offered) << left << right;
    if (!offered) continue;
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.Activate(spell).Resolve();
    EXPECT_TRUE(a.IsLocation(LOCATION_EXTRA) && b.IsLocation(LOCATION_EXTRA));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 2);
  }
}

// With both Pendulum Zones taken before it resolves, it places nothing and asks nothing.
TEST(Solfachord, TheSpellPlacesNothingOnceThePendulumZonesAreTaken) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card three = board.Place(me, LOCATION_DECK, Scale(3));
  Card five = board.Place(me, LOCATION_DECK, Scale(5));
  Card left = board.Place(me, LOCATION_HAND, Scale(1, 4, {}));
  Card right = board.Place(me, LOCATION_HAND, Scale(2, 4, {}));
  board.Activate(spell)
      .Option(aux::Stringid(kSpell, 1))
      .Meanwhile([&] {
        Duel::MoveToField(left, me, {.location = LOCATION_PZONE});
        Duel::MoveToField(right, me, {.location = LOCATION_PZONE});
      })
      .Resolve();
  EXPECT_TRUE(three.IsLocation(LOCATION_DECK) && five.IsLocation(LOCATION_DECK));
}

TEST(Solfachord, TheSpellTradesAHandScaleForAMixedPair) {
  Board board;
  // Set in a middle zone, so that both Pendulum Zones stay free.
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 2});
  Card sent = board.Place(me, LOCATION_HAND, Scale(4));
  Card odd = board.Place(me, LOCATION_DECK, Scale(1));
  Card even = board.Place(me, LOCATION_DECK, Scale(2));
  board.Activate(spell, 0)
      .Option(aux::Stringid(kSpell, 2))
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOEXTRA, 1, me, LOCATION_HAND); })
      .Choose({sent})
      .Choose({odd, even})
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_EXTRA) && sent.IsFaceup());
  EXPECT_TRUE(odd.IsLocation(LOCATION_PZONE) && even.IsLocation(LOCATION_PZONE));
}

// The large pool: forty Solfachord Pendulum monsters in the Deck, all but one of even scales.
TEST(Solfachord, TheSpellPairsAnEvenScaleWithTheOneOddInAFullDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.sequence = 2});
  Card sent = board.Place(me, LOCATION_HAND, Scale(4));
  Group even;
  for (int i = 0; i < 39; ++i) even.AddCard(board.Place(me, LOCATION_DECK, Scale(2 * (i % 6))));
  Card odd = board.Place(me, LOCATION_DECK, Scale(7));
  board.Activate(spell, 0)
      .Option(aux::Stringid(kSpell, 2))
      .Choose({sent})
      .Choose({even[8]})
      .Offering({odd})
      .Choose({odd})
      .Resolve();
  EXPECT_TRUE(even[8].IsLocation(LOCATION_PZONE) && odd.IsLocation(LOCATION_PZONE));
}

// With only one Pendulum Zone free and the first option alone, it goes in a middle zone.
TEST(Solfachord, TheSpellKeepsToTheMiddleZonesWithOnePendulumZoneTaken) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_PZONE, Scale(1, 4, {}), {.sequence = 0});
  board.Place(me, LOCATION_DECK, Scale(3));
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.GetPreviousSequence() >= 1 && spell.GetPreviousSequence() <= 3);
  // With the middle zones taken, the free Pendulum Zone alone is left: it cannot be activated.
  Board full;
  Card kept = full.Place(me, LOCATION_HAND, kSpell);
  full.Place(me, LOCATION_PZONE, Scale(1, 4, {}), {.sequence = 0});
  full.Place(me, LOCATION_DECK, Scale(3));
  for (int zone : {1, 2, 3})
    full.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.sequence = zone});
  EXPECT_FALSE(full.CanActivate(kept));
}

TEST(Solfachord, TheFieldSpellAddsBackRaisesAndDestroysOncePerOption) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card back = board.Place(me, LOCATION_EXTRA, Scale(3), kFaceup);
  board.Place(me, LOCATION_EXTRA, Scale(3));
  Card raised = board.Place(me, LOCATION_PZONE, kSearcher, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, Scale(5), {.sequence = 1});
  board.Place(me, LOCATION_MZONE, Scale(3), kFaceup);
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(field).Option(aux::Stringid(kField, 0)).Choose({back}).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND));
  board.Activate(field).Option(aux::Stringid(kField, 2)).Choose({victim}).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  board.Activate(field).Choose({raised}).Resolve();
  EXPECT_EQ(raised.GetLeftScale(), 1 + 1);
  EXPECT_EQ(raised.GetRightScale(), 1 + 1);
  EXPECT_FALSE(board.CanActivate(field));
  board.EndTurn().Resolve();
  EXPECT_EQ(raised.GetLeftScale(), 1);
}

// What it adds back from the Extra Deck is shown to the opponent even when it does not stay in the
// hand.
TEST(Solfachord, TheFieldSpellShowsWhatItAddsBack) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card back = board.Place(me, LOCATION_EXTRA, Scale(3), kFaceup);
  DivertFromHand(back);
  board.Activate(field).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(back, opponent));
}

// Three different scales of one parity are needed: 1, 3 and 5, not 1, 1 and 3.
TEST(Solfachord, TheFieldSpellDestroysOnlyWithThreeScalesOfAParity) {
  for (auto [third, offered] : {std::pair(5, true), {1, false}}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    board.Place(me, LOCATION_PZONE, Scale(1, 0), {.sequence = 0});
    board.Place(me, LOCATION_PZONE, Scale(3, 0), {.sequence = 1});
    board.Place(me, LOCATION_MZONE, Scale(third));
    board.Place(opponent, LOCATION_MZONE, Plain{});
    EXPECT_EQ(board.CanActivate(field), offered) << third;
  }
  // Either the left or the right scales may be the three different ones: here the others are all 1.
  for (Code raised : {EFFECT_UPDATE_LSCALE, EFFECT_UPDATE_RSCALE}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    for (int by : {0, 2, 4}) {
      Card monster = board.Place(me, LOCATION_MZONE, Scale(1));
      SingleEffect(monster, raised).SetValue(by).Register();
    }
    board.Place(opponent, LOCATION_MZONE, Plain{});
    EXPECT_TRUE(board.CanActivate(field)) << (raised == EFFECT_UPDATE_LSCALE ? "left" : "right");
  }
  // The option is spent even when the Field Spell leaves before it resolves, and then does nothing.
  {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card back = board.Place(me, LOCATION_EXTRA, Scale(3), kFaceup);
    board.Activate(field).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(back.IsLocation(LOCATION_EXTRA));
  }
  {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card raised = board.Place(me, LOCATION_PZONE, kSearcher, {.sequence = 0});
    board.Activate(field).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(raised.GetLeftScale(), 1);
  }
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_PZONE, Scale(1, 0), {.sequence = 0});
  board.Place(me, LOCATION_PZONE, Scale(3, 0), {.sequence = 1});
  board.Place(me, LOCATION_MZONE, Scale(5));
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(field).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_FZONE, kField)));
}

// What it takes back after a Solfachord Link Summon is chosen at resolution and declared for no
// player: here it is the opponent's.
TEST(Solfachord, TheSearchersRecoveryIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_MZONE, kSearcher);
  Card link = board.Place(opponent, LOCATION_EXTRA,
                          {.type = TYPE_MONSTER | TYPE_LINK, .setcodes = {SET_SOLFACHORD}});
  board.Place(opponent, LOCATION_EXTRA, Scale(3), kFaceup);
  board.SummonByEffect(link, {.type = SUMMON_TYPE_LINK, .ignore_conditions = true})
      .Trigger(searcher)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_EXTRA);
      })
      .ChooseAny()
      .Resolve();
}

}  // namespace
