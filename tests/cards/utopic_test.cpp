#include "while_it_waits.h"
#include "xyz_fixture.h"

namespace {

constexpr Passcode kLight = 1269512, kDrawer = 11705261, kFuture = 12508268, kDouble = 20285786,
                   kThirtyNine = 21521304, kReviver = 21858819, kKaiser = 23187256,
                   kZero = 26973555, kTrap = 27062594, kSweeper = 30341772, kBase = 65305468;

const Plain kUtopia = {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_UTOPIA}, .attack = 2500};

Plain Number(int rank, int attack = 2000) {
  return {
      .type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_NUMBER}, .level = rank, .attack = attack};
}

TEST(Utopic, TheLevelXyzAreSummonedOnlyWithTheirMaterials) {
  ExpectSummonedOnlyBy({kLight, 4, 3});
  ExpectSummonedOnlyBy({kThirtyNine, 6, 2});
  ExpectSummonedOnlyBy({kReviver, 10, 2});
}

// The other way takes a Rank 4 or lower Xyz Monster and a discarded Spell or Trap, once a turn;
// backing out of the discard calls it off.
TEST(Utopic, TheRankFourMayBeMadeOnAnXyzMonsterByDiscardingASpellOrTrap) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kLight);
  Card base = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 4});
  board.Attach(base);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 5});
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanSpecialSummon(xyz));
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.SpecialSummon(xyz).Offering({base}).Choose({base}).ChooseNothing().Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA) && spell.IsLocation(LOCATION_HAND));
  board.SpecialSummon(xyz).Choose({base}).Choose({spell}).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned() && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  Card again = board.Place(me, LOCATION_EXTRA, kLight);
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanSpecialSummon(again));
}

// The opponent's monsters lose 500 ATK; at the start of the Battle Phase the Attack Position ones
// lose their effects for as long as they stay.
TEST(Utopic, TheRankFourWeakensAndNegatesTheOpponentsAttackers) {
  Board board;
  Card xyz = PlaceXyz(board, kLight);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT},
                              {.position = POS_FACEUP_DEFENSE});
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_EQ(attacker.GetAttack(), 500);
  EXPECT_EQ(mine.GetAttack(), 1000);
  board.ToBattlePhase().Trigger(xyz).Resolve();
  EXPECT_TRUE(attacker.IsDisabled());
  EXPECT_FALSE(defender.IsDisabled() || mine.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_TRUE(attacker.IsDisabled());
}

// After destroying an opponent's monster by battle it may detach to attack again.
TEST(Utopic, TheRankFourAttacksAgainAfterWinning) {
  Board board;
  Card xyz = PlaceXyz(board, kLight);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Attack(xyz, first).Decline(xyz).Trigger(xyz).Resolve();
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// It counts as a Utopia monster; Xyz Summoned, it sets the opponent's face-up monsters' ATK to 0.
TEST(Utopic, TheRankSixIsAUtopiaThatZeroesTheOpponentsAttack) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kThirtyNine);
  EXPECT_TRUE(xyz.IsSetCard(SET_UTOPIA));
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card mine = board.Place(me, LOCATION_MZONE, {.level = 6});
  Card other = board.Place(me, LOCATION_MZONE, {.level = 6});
  board.SpecialSummon(xyz).Choose({mine, other}).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 0);
  Card later = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  EXPECT_EQ(later.GetAttack(), 2000);
}

// It banishes an Xyz Monster of its player's, itself included, to revive a Utopia monster, then
// gains 1250; a monster of the Extra Monster Zone only while a Main Monster Zone is free.
TEST(Utopic, TheRankSixTradesAnXyzMonsterForAUtopiaInTheGraveyard) {
  Board board;
  Card xyz = PlaceXyz(board, kThirtyNine);
  Card fallen = board.Place(me, LOCATION_GRAVE, kUtopia);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_XYZ});
  board.Activate(xyz).Choose({xyz}).Choose({fallen}).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED) && fallen.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 9250);

  // Once a turn: a copy that used it keeps a material and has targets left, but is refused.
  Card second = PlaceXyz(board, kThirtyNine, 2);
  Card again = board.Place(me, LOCATION_GRAVE, kUtopia);
  board.Activate(second).ChooseAny().Choose({fallen}).Choose({again}).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_GRAVE, kUtopia);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Utopic, TheRankSixNeedsAFreeZoneForAnExtraZoneMonster) {
  Board board;
  Card xyz = PlaceXyz(board, kThirtyNine, 1);
  Card extra = board.Place(me, LOCATION_EMZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
  board.Fill(me, LOCATION_MZONE, 4);
  Card fallen = board.Place(me, LOCATION_GRAVE, kUtopia);
  board.Activate(xyz).ChooseAny().Offering({xyz}).Choose({xyz}).Choose({fallen}).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE));
}

// If the banished monster returns meanwhile, nothing is revived and no Life Points are gained.
TEST(Utopic, TheRankSixGainsNothingWhenTheBanishmentFails) {
  Board board;
  Card xyz = PlaceXyz(board, kThirtyNine);
  Card banished = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
  Card fallen = board.Place(me, LOCATION_GRAVE, kUtopia);
  board.Activate(xyz)
      .ChooseAny()
      .Choose({banished})
      .Choose({fallen})
      .Meanwhile([&] { Duel::SendtoHand(banished, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// A monster of either player destroyed by battle comes to its field in Defense Position.
TEST(Utopic, TheRankTenRevivesABattleDestroyedMonster) {
  for (bool mine : {true, false}) {
    Board board;
    Card xyz = PlaceXyz(board, kReviver);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (mine) {
      board.Attack(attacker, victim).Trigger(xyz).Resolve();
      EXPECT_TRUE(victim.IsLocation(LOCATION_MZONE) && victim.IsControler(me));
      EXPECT_TRUE(victim.IsPosition(POS_FACEUP_DEFENSE));
      // Once a turn, for every copy.
      Card second = PlaceXyz(board, kReviver);
      Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
      board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), next)
          .NeverOffering(xyz)
          .NeverOffering(second)
          .Resolve();
    } else {
      board.Attack(attacker, victim).Decline(xyz).Resolve();
      EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
    }
  }
}

// It revives only the monster as the battle left it in the Graveyard: one that its own forced
// trigger's cost banished and sent back is a new card there and is not offered; once targeted, one
// that leaves the Graveyard while the link waits, or leaves and comes back, is not summoned.
TEST(Utopic, TheRankTenRevivesOnlyTheMonsterAsTheBattleLeftIt) {
  {
    Board board;
    Card xyz = PlaceXyz(board, kReviver);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    ComesBackToTheGraveyardOn(board, victim, EVENT_BATTLE_DESTROYED);
    board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), victim)
        .NeverOffering(xyz)
        .Resolve();
    EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(xyz.GetOverlayCount(), 1);
  }
  struct Case {
    const char* what;
    void (*befalls)(Card);
  };
  for (auto [what, befalls] :
       {Case{"sent to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }},
        Case{"banished and sent back", [](Card c) {
               Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
               Duel::SendtoGrave(c, REASON_EFFECT | REASON_RETURN);
             }}}) {
    SCOPED_TRACE(what);
    Board board;
    Card xyz = PlaceXyz(board, kReviver);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), victim)
        .Trigger(xyz)
        .Meanwhile([&] { befalls(victim); })
        .Resolve();
    EXPECT_FALSE(victim.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  }
}

// It gains the original ATK of another Special Summoned monster of its player's, while that
// monster's ATK is above 0.
TEST(Utopic, TheRankTenGainsTheOriginalAttackOfASpecialSummonedMonster) {
  Board board;
  Card xyz = PlaceXyz(board, kReviver);
  board.Place(me, LOCATION_MZONE, {.attack = 1800}, {.summoned = SUMMON_TYPE_NORMAL});
  Card summoned =
      board.Place(me, LOCATION_MZONE, {.attack = 1800}, {.summoned = SUMMON_TYPE_SPECIAL});
  step::Give(summoned, summoned, EFFECT_UPDATE_ATTACK, 700);
  board.Activate(xyz).Choose({summoned}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9800);
  EXPECT_FALSE(board.CanActivate(xyz));
  Card second = PlaceXyz(board, kReviver);
  EXPECT_FALSE(board.CanActivate(second));

  Board other;
  Card reviver = PlaceXyz(other, kReviver);
  Card weak = other.Place(me, LOCATION_MZONE, {.attack = 1800}, {.summoned = SUMMON_TYPE_SPECIAL});
  other.Activate(reviver)
      .Choose({weak})
      .Meanwhile([&] { step::Give(weak, weak, EFFECT_SET_ATTACK_FINAL, 0); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Nor when the target is turned face-down.
  Board third;
  Card gainer = PlaceXyz(third, kReviver);
  Card hidden =
      third.Place(me, LOCATION_MZONE, {.attack = 1800}, {.summoned = SUMMON_TYPE_SPECIAL});
  third.Activate(gainer)
      .Choose({hidden})
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// A Number Xyz Monster with one material of its own.
Card PlaceNumber(Board& board, int rank, Passcode material = 0) {
  Card number = board.Place(me, LOCATION_MZONE, Number(rank));
  if (material) {
    board.Attach(number, material);
  } else {
    board.Attach(number);
  }
  return number;
}

// Number Xyz Monsters of one Rank that hold materials; a Number without one, or of another Rank,
// does not serve.
TEST(Utopic, TheKaiserIsMadeOfNumbersOfOneRankWithMaterials) {
  Board board;
  Card kaiser = board.Place(me, LOCATION_EXTRA, kKaiser);
  Card first = PlaceNumber(board, 4);
  board.Place(me, LOCATION_MZONE, Number(4));
  PlaceNumber(board, 5);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 4}).GetOverlayCount();
  EXPECT_FALSE(board.CanSpecialSummon(kaiser));
  Card second = PlaceNumber(board, 4);
  board.SpecialSummon(kaiser).Choose({first, second}).Resolve();
  EXPECT_TRUE(kaiser.IsXyzSummoned());
}

// While its player controls another face-up Number Xyz Monster it cannot be destroyed.
TEST(Utopic, TheKaiserIsShieldedByAnotherNumber) {
  Board board;
  Card kaiser = PlaceXyz(board, kKaiser);
  board.Destroy(opponent, kaiser).Resolve();
  EXPECT_TRUE(kaiser.IsLocation(LOCATION_GRAVE));
  Card shielded = PlaceXyz(board, kKaiser);
  board.Place(me, LOCATION_MZONE, Number(4));
  board.Destroy(opponent, shielded).Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_MZONE));
}

// As many Numbers as its materials have names, of Ranks 9 or lower with 3000 ATK or less and no two
// of one Rank, negated; then it detaches 1, and for the turn the opponent takes half battle damage
// and its player summons nothing more.
TEST(Utopic, TheKaiserCallsNumbersOfDifferentRanks) {
  Board board;
  Card kaiser = board.Place(me, LOCATION_MZONE, kKaiser);
  board.Attach(kaiser, Plain{.code = 991000001});
  board.Attach(kaiser, Plain{.code = 991000002});
  board.Attach(kaiser, Plain{.code = 991000003});
  Card four = board.Place(me, LOCATION_EXTRA, Number(4));
  Card other_four = board.Place(me, LOCATION_EXTRA, Number(4));
  Card five = board.Place(me, LOCATION_EXTRA, Number(5));
  board.Place(me, LOCATION_EXTRA, Number(10));
  board.Place(me, LOCATION_EXTRA, Number(3, 3100));
  board.Activate(kaiser)
      .Offering({four, other_four, five})
      .Choose({four})
      .Yes()
      .Offering({five})
      .Choose({five})
      .ChooseAny()
      .Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE) && five.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(four.IsDisabled() && five.IsDisabled());
  EXPECT_EQ(kaiser.GetOverlayCount(), 2);
  Card later = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.SummonByEffect(later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
}

// Materials of one name give one summon, and so do the Blue-Eyes spirit and a summon gate that
// leaves one more summon from the Extra Deck.
TEST(Utopic, TheKaiserCallsOneNumberForMaterialsOfOneName) {
  for (Passcode limit : {Passcode{0}, CARD_BLUEEYES_SPIRIT, CARD_SUMMON_GATE}) {
    Board board;
    Card kaiser = board.Place(me, LOCATION_MZONE, kKaiser);
    board.Attach(kaiser, Plain{.code = limit != 0 ? 991000002 : 991000001});
    board.Attach(kaiser, Plain{.code = 991000001});
    if (limit == CARD_BLUEEYES_SPIRIT) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    if (limit == CARD_SUMMON_GATE) board.Affect(me, CARD_SUMMON_GATE, 1);
    Card four = board.Place(me, LOCATION_EXTRA, Number(4));
    Card five = board.Place(me, LOCATION_EXTRA, Number(5));
    board.Activate(kaiser).Choose({four}).ChooseAny().Resolve();
    EXPECT_TRUE(five.IsLocation(LOCATION_EXTRA));
  }
}

// 3 Xyz Monsters of one Rank that are no Numbers, or 1 monster that counts as the named card.
TEST(Utopic, TheZeroIsMadeOfThreeNonNumbersOrOnTheNamedCard) {
  Board board;
  Card zero = board.Place(me, LOCATION_EXTRA, kZero);
  Group three = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 4});
  board.Place(me, LOCATION_MZONE, Number(4));
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 3});
  EXPECT_FALSE(board.CanSpecialSummon(zero));
  three.AddCard(board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 4}));
  board.SpecialSummon(zero, Which::kStandard).Choose(three).Resolve();
  EXPECT_TRUE(zero.IsXyzSummoned());

  Board other;
  Card second = other.Place(me, LOCATION_EXTRA, kZero);
  Card base = other.Place(me, LOCATION_MZONE, kBase);
  other.SpecialSummon(second, 0).Choose({base}).Resolve();
  EXPECT_TRUE(second.IsXyzSummoned());
}

// It negates an opponent's monster effect and takes the monster; once a turn, and it stands
// against destruction.
TEST(Utopic, TheZeroNegatesAnOpponentsMonsterEffectAndTakesTheMonster) {
  Board board({.turn_player = opponent});
  Card zero = PlaceXyz(board, kZero, 2);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(monster).Respond(zero).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(monster.IsControler(me));
  Card another = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(another).NeverOffering(zero).Resolve();
  board.Destroy(opponent, zero).Resolve();
  EXPECT_TRUE(zero.IsLocation(LOCATION_MZONE));
  Card trap = board.PlaceQuick(opponent);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(trap).NeverOffering(zero).Resolve();
}

// While the negation waits: the activated monster banished and returned, or sent to the hand, is
// no longer the card that activated and is not taken; whatever befalls the Xyz monster itself, the
// player still negates and takes the monster.
TEST(Utopic, TheZeroWhileItWaits) {
  struct Case {
    bool on_zero;
    WhileItWaits meanwhile;
    Location ends_in;
    bool taken;
  };
  for (const Case& c : {Case{false, kBanishedAndReturned, LOCATION_MZONE, false},
                        {false, kSentToTheHand, LOCATION_HAND, false},
                        {true, kBanishedAndReturned, LOCATION_MZONE, true},
                        {true, kTaken, LOCATION_MZONE, true}}) {
    SCOPED_TRACE(std::string(c.meanwhile.what) + (c.on_zero ? " (the Xyz)" : " (the monster)"));
    Board board({.turn_player = opponent});
    Card zero = PlaceXyz(board, kZero, 2);
    Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
    board.Activate(monster)
        .Respond(zero)
        .ChooseAny()
        .Meanwhile([&] { c.meanwhile.befalls(c.on_zero ? zero : monster); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(monster.IsLocation(c.ends_in));
    if (c.ends_in == LOCATION_MZONE) {
      EXPECT_EQ(monster.IsControler(me), c.taken);
    }
  }
}

// Gone by resolution, it summons nothing, but the two rules still bind its player for the turn.
TEST(Utopic, TheKaiserLocksItsPlayerEvenWhenItSummonsNothing) {
  Board board;
  Card kaiser = PlaceXyz(board, kKaiser);
  board.Place(me, LOCATION_EXTRA, Number(4));
  board.Activate(kaiser).Meanwhile([&] { Duel::SendtoGrave(kaiser, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
  Card later = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.SummonByEffect(later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 2000})).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// Each Xyz Summon of a Utopia monster of its player's lets it pay 500 to draw, as often as it
// happens; the opponent's, or another Special Summon, does not.
TEST(Utopic, TheContinuousSpellDrawsForEachUtopiaXyzSummon) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kDrawer, {.position = POS_FACEUP});
  for (int i = 0; i < 2; ++i) {
    Card utopia = board.Place(me, LOCATION_EXTRA, kUtopia);
    board.SummonByEffect(utopia, {.type = SUMMON_TYPE_XYZ}).Trigger(spell).Resolve();
  }
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  Card plain = board.Place(me, LOCATION_GRAVE, kUtopia);
  board.SummonByEffect(plain).NeverOffering(spell).Resolve();
  Card theirs = board.Place(opponent, LOCATION_EXTRA, kUtopia);
  board.SummonByEffect(theirs, {.type = SUMMON_TYPE_XYZ}).NeverOffering(spell).Resolve();
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawer)));
}

// The Utopic Future monster attacks every monster of the opponent's, negates the one it battles,
// and burns for each one's original ATK; once a turn per name.
TEST(Utopic, TheQuickPlayArmsAUtopicFutureMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFuture);
  board.Place(me, LOCATION_MZONE, kUtopia);
  Card future = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_UTOPIC_FUTURE}, .attack = 3000});
  Card first = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1200});
  Card second = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 0});
  board.Activate(spell).Choose({future}).Resolve();
  EXPECT_FALSE(first.IsDisabled());
  // A monster with 0 original ATK brings no damage and no hint.
  board.Attack(future, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000);
  EXPECT_FALSE(board.WasHinted(HINT_CARD, kFuture));
  board.Attack(future, first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000 - 1800 - 1200);
  EXPECT_TRUE(board.WasHinted(HINT_CARD, kFuture));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFuture)));
}

TEST(Utopic, TheQuickPlayArmsNoMonsterTurnedFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFuture);
  Card future = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_UTOPIC_FUTURE}, .attack = 3000});
  board.Activate(spell)
      .Choose({future})
      .Meanwhile([&] { Duel::ChangePosition(future, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, future, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(future.IsHasEffect(EFFECT_ATTACK_ALL));
}

// The two come back with their effects negated, then become the materials of a LIGHT Utopic Xyz.
TEST(Utopic, TheSpellRevivesTwoAsTheMaterialsOfAUtopicXyz) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDouble);
  Group pair = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT, .level = 6});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 5});
  Card xyz = board.Place(me, LOCATION_EXTRA, kThirtyNine);
  board.Activate(spell).Choose(pair).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(pair));
}

// Forty monsters in the Graveyard, of every Level, and only the two Level 6 ones make a LIGHT
// Utopic Xyz: they are the pair.
TEST(Utopic, TheSpellFindsTheOnePairOfAFullGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDouble);
  Card xyz = board.Place(me, LOCATION_EXTRA, kThirtyNine);
  board.Place(me, LOCATION_EXTRA, kLight);
  for (int i = 0; i < 38; ++i) {
    int level = 1 + i % 11;
    board.Place(me, LOCATION_GRAVE,
                {.type = TYPE_EFFECT, .level = level < 6 ? level : level + 1, .attack = 100 * i});
  }
  Group pair = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT, .level = 6});
  board.Activate(spell).Choose(pair).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(pair));
}

// A target that left meanwhile leaves the other in the Graveyard too.
TEST(Utopic, TheSpellRevivesNeitherWhenOneTargetLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDouble);
  Group pair = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT, .level = 6});
  board.Place(me, LOCATION_EXTRA, kThirtyNine);
  board.Activate(spell)
      .Choose(pair)
      .Meanwhile([&] { Duel::Remove(pair[0], POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(pair[1].IsLocation(LOCATION_GRAVE));
}

TEST(Utopic, TheSpellNeedsALightUtopicXyzAndTwoZones) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDouble);
  board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT, .level = 6});
  Card dark = board.Place(me, LOCATION_EXTRA, kThirtyNine);
  EXPECT_TRUE(board.CanActivate(spell));
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(spell));
  Board other;
  Card second = other.Place(me, LOCATION_HAND, kDouble);
  other.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT, .level = 4});
  other.Place(me, LOCATION_EXTRA, kLight);
  other.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_XYZ,
               .setcodes = {SET_UTOPIA},
               .attribute = ATTRIBUTE_DARK,
               .level = 4});
  EXPECT_FALSE(other.CanActivate(second));
  (void)dark;
}

// Against a direct attack it negates the attack and stands as a LIGHT Fiend; in its player's
// Standby Phase it banishes Utopia cards of different names from the Graveyard for 500 damage each
// and gains what was dealt.
TEST(Utopic, TheTrapStopsADirectAttackAndBurnsForBanishedUtopias) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(trap.IsLocation(LOCATION_MZONE) && trap.IsType(TYPE_TRAP | TYPE_EFFECT));
  EXPECT_TRUE(trap.IsRace(RACE_FIEND) && trap.IsAttribute(ATTRIBUTE_LIGHT));
  Card a = board.Place(me, LOCATION_GRAVE, kUtopia);
  Card twin = board.Place(
      me, LOCATION_GRAVE,
      Plain{.code = a.GetCode(), .type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_UTOPIA}});
  Card b = board.Place(me, LOCATION_GRAVE, kThirtyNine);
  Card left = board.Place(me, LOCATION_GRAVE, kLight);
  board.Place(me, LOCATION_MZONE, kUtopia);
  board.EndTurn()
      .Trigger(trap)
      .Offering({a, twin, b, left})
      .Choose({a})
      .Yes()
      .Offering({b, left})
      .Choose({b})
      .No()
      .NoLongerOffering(trap)
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED) && b.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_EQ(trap.GetAttack(), 1000);
}

// The attacker is the opponent's by control, also one of mine that they took. Two copies answer one
// attack: the later link negates it and rises; the earlier one, whose negation finds no attack
// left, stays down.
TEST(Utopic, TwoTrapsAnswerABorrowedAttackerAndOnlyTheOneThatNegatesRises) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kTrap);
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Duel::GetControl(attacker, opponent);
  board.Attack(attacker).Respond(first).Respond(second).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
}

// Its summon is checked as a LIGHT Fiend of Level 1 with 0 ATK and DEF, which a lock on all others
// lets through and a lock on Fiends stops; the attack is negated either way.
TEST(Utopic, TheTrapRisesAsALightFiend) {
  for (bool fiends_locked : {false, true}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([fiends_locked](Effect, Card c) {
      bool kind = c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_FIEND) && c.IsLevel(1) &&
                  c.GetAttack() == 0 && c.GetDefense() == 0;
      return fiends_locked ? c.IsRace(RACE_FIEND) : !kind;
    });
    Play play = board.Attack(attacker);
    (fiends_locked ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
    EXPECT_EQ(trap.IsLocation(LOCATION_MZONE), !fiends_locked);
  }
}

// Once the attack is negated the card is asked again: one destroyed, or one that a zone filled or a
// lock placed in the meantime keeps from rising, stays down, and the attack stays negated.
TEST(Utopic, TheTrapStopsTheAttackButStaysDownWhenItCanNoLongerRise) {
  enum class Meanwhile { kDestroyed, kCrowded, kLocked };
  for (Meanwhile meanwhile : {Meanwhile::kDestroyed, Meanwhile::kCrowded, Meanwhile::kLocked}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    board.Attack(attacker)
        .Respond(trap)
        .Meanwhile([&] {
          switch (meanwhile) {
            case Meanwhile::kDestroyed:
              Duel::Destroy(trap, REASON_EFFECT);
              break;
            case Meanwhile::kCrowded:
              board.Fill(me, LOCATION_MZONE, 5);
              break;
            case Meanwhile::kLocked:
              board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
              break;
          }
        })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_FALSE(trap.IsLocation(LOCATION_MZONE));
  }
}

TEST(Utopic, TheTrapIgnoresAnAttackOnAMonster) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Card defender = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                              {.position = POS_FACEUP_DEFENSE});
  board.Attack(attacker, defender).NeverOffering(trap).Resolve();
}

// The weakest face-up monster of the opponent's is destroyed for its ATK in damage; with a tie the
// player chooses. Only while its player controls a face-up Utopia monster.
TEST(Utopic, TheSweeperDestroysTheWeakestAndBurnsForItsAttack) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSweeper);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 800});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 800});
  board.Place(opponent, LOCATION_MZONE, {.attack = 300}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_MZONE, kUtopia);
  board.Activate(spell).Offering({first, second}).Choose({second}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE) && first.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
}

TEST(Utopic, TheSpellWorksInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kDouble);
  Group pair = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT, .level = 6});
  Card xyz = board.Place(me, LOCATION_EXTRA, kThirtyNine);
  board.Activate(spell).Choose(pair).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
}

// The monster it battles is negated during that battle; banished and returned by an earlier
// link's cost at the start of damage calculation, it is a new card out of the battle, no longer
// negated, though the battle still names it.
TEST(Utopic, TheQuickPlayNegatesOnlyAMonsterStillInTheBattle) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "banished and returned" : "still battling");
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kFuture);
    Card future = board.Place(
        me, LOCATION_MZONE,
        {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_UTOPIC_FUTURE}, .attack = 3000});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1200});
    Card mover = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 0});
    bool disabled = !left;
    Quick(mover, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
        .SetCountLimit(1)
        .SetCost([&](const Call& call) {
          if (!call.IsProbe() && left) BanishAndReturn(foe);
          return true;
        })
        .SetOperation([&](const Call&) { disabled = foe.IsDisabled(); })
        .Register();
    board.Activate(spell).Choose({future}).Resolve();
    board.Attack(future, foe).By(opponent).Respond(mover).Resolve();
    EXPECT_EQ(disabled, !left);
  }
}

}  // namespace
