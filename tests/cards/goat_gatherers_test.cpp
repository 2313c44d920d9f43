#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kToCaller = 504700074, kToMagician = 504700122, kBattleCounter = 504700154;

TEST(GoatGatherers, OnlyAResolvedSpellActivationGivesACounter) {
  Board board(kGoat);
  Card gatherer = board.Place(me, LOCATION_MZONE, kToCaller);
  board.Activate(board.PlaceQuick(me, TYPE_SPELL)).Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_SPELL), 1);
  board.Activate(board.PlaceQuick(me, TYPE_TRAP)).Resolve();
  board.Activate(board.PlaceQuick(me, TYPE_MONSTER)).Resolve();
  board
      .Do(
          me, [](const Call&) {}, TYPE_SPELL)
      .Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_SPELL), 1);
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_SPELL), 2) << "the opponent's Spells count too";
}

TEST(GoatGatherers, ASpellActivatedBeforeTheGathererArrivedGivesNone) {
  Board board(kGoat);
  Card gatherer = board.Place(me, LOCATION_HAND, kToMagician);
  board.Activate(board.PlaceQuick(me, TYPE_SPELL))
      .Meanwhile([&] { Duel::SpecialSummon(gatherer, me); })
      .Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_SPELL), 0);
}

TEST(GoatGatherers, ThreeCountersAtMostOpenTheSummon) {
  Board board(kGoat);
  Card gatherer = board.Place(me, LOCATION_MZONE, kToCaller);
  board.Fill(me, LOCATION_MZONE, 4);
  gatherer.AddCounter(COUNTER_SPELL, 2);
  EXPECT_FALSE(board.CanActivate(gatherer));
  board.Activate(board.PlaceQuick(me, TYPE_SPELL)).Resolve();
  board.Activate(board.PlaceQuick(me, TYPE_SPELL)).Resolve();
  EXPECT_EQ(gatherer.GetCounter(COUNTER_SPELL), 3);
  Card wanted = board.Place(me, LOCATION_DECK, {.alias = 78193831});
  board.Activate(gatherer).Resolve();
  EXPECT_TRUE(gatherer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE)) << "the zone it freed";
}

TEST(GoatGatherers, TheMagicianComesFromTheGraveyardButOnlyHandAndDeckAreShown) {
  for (bool guarded : {false, true}) {
    Board board(kGoat);
    Card gatherer = board.Place(me, LOCATION_MZONE, kToMagician);
    gatherer.AddCounter(COUNTER_SPELL, 3);
    Card wanted = board.Place(me, LOCATION_GRAVE, {.alias = CARD_DARK_MAGICIAN});
    if (guarded) board.Affect(wanted, EFFECT_NECRO_VALLEY);
    Card in_hand = board.Place(me, LOCATION_HAND);
    board.Activate(gatherer).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), !guarded);
    EXPECT_EQ(board.WasShown(in_hand, opponent), guarded);
    EXPECT_FALSE(board.WasShown(wanted));
  }
}

// My monster with the battle count, and how many monsters it has destroyed by battle.
struct Counted {
  Board board;
  Card card;

  explicit Counted(int destroyed, Player owner = me, Location zone = LOCATION_MZONE)
      : board({.mode = DUEL_MODE_GOAT, .turn_player = owner}) {
    card = board.Place(owner, zone, kBattleCounter, {.position = POS_FACEUP_ATTACK});
    for (int i = 0; i < destroyed; ++i) {
      Card weak = board.Place(owner.Opponent(), LOCATION_MZONE, {.attack = 0});
      Duel::CalculateDamage(card, weak);
      board.Settle().Resolve();
    }
  }
};

Action DestroyAMonster() { return action::DestroyTarget(Anyones(LOCATION_MZONE)); }

TEST(GoatGatherers, AfterOneDestructionTargetingSpellsAndTrapsAreNegated) {
  for (int destroyed : {0, 1}) {
    Counted counted(destroyed);
    Board& board = counted.board;
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, DestroyAMonster());
    board.Activate(trap).Resolve();
    EXPECT_EQ(counted.card.IsOnField(), destroyed == 1);
    EXPECT_EQ(trap.IsReason(REASON_EFFECT) && trap.IsReason(REASON_DESTROY), destroyed == 1);
    EXPECT_EQ(static_cast<bool>(counted.card.IsHasEffect(kNegatesTraps)), destroyed == 1);
  }
}

TEST(GoatGatherers, TheNegationAnswersOnlyActivationsThatTargetIt) {
  Counted counted(1);
  Board& board = counted.board;
  Card other = board.Place(me, LOCATION_MZONE);
  board.Activate(board.PlaceQuick(opponent, TYPE_TRAP, DestroyAMonster()))
      .Choose(other)
      .NeverOffering(counted.card)
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, DestroyAMonster());
  board.Activate(quick).Choose(counted.card).Resolve();
  EXPECT_TRUE(counted.card.IsLocation(LOCATION_GRAVE)) << "a monster effect is not answered";
}

TEST(GoatGatherers, TheNegationAlsoAnswersDuringDamageCalculation) {
  Counted counted(1);
  Board& board = counted.board;
  Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, DestroyAMonster(),
                               EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  board.Attack(counted.card, attacked)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DAMAGE_CAL); }, trap)
      .Choose(counted.card)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(counted.card.IsOnField());
}

TEST(GoatGatherers, TwoDestructionsOpenTheSummonWhichIgnoresConditions) {
  Counted once(1);
  EXPECT_FALSE(once.board.CanActivate(once.card));
  Counted counted(2);
  Board& board = counted.board;
  Card wanted = board.Place(me, LOCATION_HAND, {.alias = 39711336});
  board.Affect(wanted, EFFECT_SPSUMMON_CONDITION, false);
  board.Activate(counted.card).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wanted.IsStatus(STATUS_PROC_COMPLETE));
}

// Played by the opponent, so that the player each names is told apart from player 0.
TEST(GoatGatherers, EachSummonDeclaresItsPlayersPlaces) {
  {
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card gatherer = board.Place(opponent, LOCATION_MZONE, kToCaller);
    gatherer.AddCounter(COUNTER_SPELL, 3);
    board.Activate(gatherer)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 0, opponent,
                             LOCATION_DECK | LOCATION_HAND | LOCATION_GRAVE);
        })
        .Resolve();
  }
  Counted counted(2, opponent);
  counted.board.Activate(counted.card)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 0, opponent, LOCATION_DECK | LOCATION_HAND);
      })
      .Resolve();
}

// Standing in an Extra Monster Zone, its Tribute frees no zone of its player's.
TEST(GoatGatherers, FromAnExtraZoneTheSummonNeedsAFreeMainZone) {
  Counted counted(2, me, LOCATION_EMZONE);
  Board& board = counted.board;
  Group mains = board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(counted.card));
  Duel::SendtoGrave(mains[0], REASON_EFFECT);
  EXPECT_TRUE(board.CanActivate(counted.card));
}

TEST(GoatGatherers, AZoneTakenBeforeResolutionEndsTheSummonWithoutShowingAnything) {
  for (bool counters : {true, false}) {
    Counted counted(counters ? 0 : 2);
    Board& board = counted.board;
    Card card = counted.card;
    if (counters) {
      Duel::SendtoHand(card, REASON_RULE);
      card = board.Place(me, LOCATION_MZONE, kToCaller);
      card.AddCounter(COUNTER_SPELL, 3);
    }
    board.Fill(me, LOCATION_MZONE, 4);
    Card late = board.Place(me, LOCATION_HAND);
    Card in_deck = board.Place(me, LOCATION_DECK);
    board.Activate(card).Meanwhile([late] { Duel::SpecialSummon(late, me); }).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE(board.WasShown(in_deck));
  }
}

TEST(GoatGatherers, WithoutTheNamedMonsterTheHandAndDeckAreShown) {
  Counted counted(2);
  Board& board = counted.board;
  Card in_hand = board.Place(me, LOCATION_HAND);
  Card in_deck = board.Place(me, LOCATION_DECK);
  board.Activate(counted.card).Resolve();
  EXPECT_TRUE(board.WasShown(in_hand, opponent));
  EXPECT_TRUE(board.WasShown(in_deck, opponent));
}

TEST(GoatGatherers, TurnedFaceDownTheCountStartsAgain) {
  Counted counted(2);
  Board& board = counted.board;
  Duel::ChangePosition(counted.card, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(counted.card, POS_FACEUP_ATTACK);
  EXPECT_FALSE(board.CanActivate(counted.card));
  EXPECT_FALSE(counted.card.IsHasEffect(kNegatesTraps));
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, DestroyAMonster());
  board.Activate(trap).Resolve();
  EXPECT_TRUE(counted.card.IsLocation(LOCATION_GRAVE));
}

}  // namespace
