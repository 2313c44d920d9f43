/*
 * Exercises monsters that bring out Fusion Monsters by their own effects, along with the ways they
 * reach the field and the locks they leave behind. PlaceFusion offers targets that take any
 * monster, so the outcome depends on the target's race and on where the materials lie. PlaceBurner
 * gives a player an effect whose 500 damage shows in the life points whether it was negated.
 * Refusals are checked before the missing piece is placed, which ties each refusal to that piece.
 */
#include "board.h"

namespace {

// A Fusion Monster in the Extra Deck that takes that many monsters of any kind.
Card PlaceFusion(Board& board, Race race, int materials = 2) {
  Card fusion = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_FUSION, .attribute = ATTRIBUTE_LIGHT, .race = race});
  fusion.EnableReviveLimit();
  Fusion::AddProcMixN(fusion, &Card::IsMonster, materials);
  return fusion;
}

// A monster whose effect deals 500 damage.
Card PlaceBurner(Board& board, Player player, Race race, EffectFlag flags = EFFECT_FLAG_NONE) {
  Card monster = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = race});
  Ignition(monster, LOCATION_MZONE).Does(action::DamageOpponent(500)).AddProperty(flags).Register();
  return monster;
}

TEST(FusionSummoners, ThreeOfAKindSummonItAndItChangesItsTypeForTheTurn) {
  for (bool turned_down : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 17350692);
    // Two Traps and a Spell are three cards but not three of one type, so the summon is refused at
    // first. The Counter Trap then completes the set, because it counts as a Trap whatever its
    // subtype.
    Group traps = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_TRAP});
    Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    EXPECT_FALSE(board.CanSpecialSummon(monster));
    traps.AddCard(board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER}));
    board.SpecialSummon(monster)
        .Choose(traps)
        .Trigger(monster)
        .Announce(RACE_FISH)
        .Meanwhile([&] {
          // This runs after the race is announced but before the effect resolves. A monster that
          // is face-down by then keeps its original race.
          if (turned_down) Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    // Only the Spell is left, so the three Traps all moved out of the Graveyard.
    EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_GRAVE).Equal(spell));
    EXPECT_TRUE(traps[0].IsLocation(LOCATION_DECK));
    EXPECT_EQ(monster.GetRace(), turned_down ? monster.GetOriginalRace() : RACE_FISH);
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetRace(), monster.GetOriginalRace());
  }
}

TEST(FusionSummoners, ItFusesItselfWithAFaceUpOpposingMonster) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 17350692);
  Card fusion = PlaceFusion(board, RACE_FISH);
  // Neither a monster in the hand nor a face-down opposing one can be the partner, so the effect
  // stays unavailable until face-up opposing monsters arrive.
  board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(monster));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Activate(monster).Choose(theirs[0]).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned() && fusion.GetMaterial().Equal(monster + theirs[0]));
}

TEST(FusionSummoners, TheInsectNegatesOnlyTheOpponentAndLocksThroughYourNextTurn) {
  // The user is the player whose Insect effect gets answered. The card in the hand responds and is
  // summoned in both cases, but it negates only when the opponent is the user.
  for (Player user : {me, opponent}) {
    Board board({.turn_player = user});
    Card insect = board.Place(me, LOCATION_HAND, 23738096);
    Card fish = PlaceFusion(board, RACE_FISH);
    Card fusing_insect = PlaceFusion(board, RACE_INSECT);
    Card copy = board.Place(me, LOCATION_HAND, 23738096);
    board.Activate(PlaceBurner(board, user, RACE_INSECT)).Respond(insect).Resolve();
    EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE));
    // The lock spares Insects in the Extra Deck: the Fish there is marked by it and the Insect is
    // not.
    EXPECT_TRUE(fish.IsHasEffect(CARD_CLOCK_LIZARD) &&
                !fusing_insect.IsHasEffect(CARD_CLOCK_LIZARD));
    EXPECT_EQ(Duel::GetLP(user.Opponent()), user == me ? 7500 : 8000);
    if (user == opponent) {
      // The copy is not offered against a second Insect effect in the same turn, although that
      // effect could be answered like the first.
      board.Activate(PlaceBurner(board, user, RACE_INSECT)).NeverOffering(copy).Resolve();
    }
    // Counts the turns under the lock, the current one included. Started in my turn, it covers
    // this turn, the opponent's and my next, which makes three. Started in the opponent's turn, it
    // covers that one and mine, which makes two.
    for (int turns = user == me ? 3 : 2; turns > 0; --turns) {
      EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fish));
      board.EndTurn().Resolve();
    }
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, fish));
  }
}

TEST(FusionSummoners, TheInsectAnswersOnlyInsectsThatItCanNegate) {
  Board board({.turn_player = opponent});
  Card insect = board.Place(me, LOCATION_HAND, 23738096);
  board.Activate(PlaceBurner(board, opponent, RACE_FISH)).NeverOffering(insect).Resolve();
  // The race is right this time, but the flag makes the effect impossible to negate, and that
  // alone keeps the card from being offered.
  board.Activate(PlaceBurner(board, opponent, RACE_INSECT, EFFECT_FLAG_CANNOT_DISABLE))
      .NeverOffering(insect)
      .Resolve();
}

TEST(FusionSummoners, TheInsectFusionSummonsAnInsect) {
  Board board;
  Card insect = board.Place(me, LOCATION_MZONE, 23738096);
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  // Materials are already in the hand, so the refusal comes from the target's race. The Insect
  // target placed afterwards is what makes the effect usable.
  PlaceFusion(board, RACE_FISH);
  EXPECT_FALSE(board.CanActivate(insect));
  Card fusion = PlaceFusion(board, RACE_INSECT);
  board.Activate(insect).Choose(hand).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
}

// A copy on the field cannot use the Fusion effect in the turn that another one used it.
TEST(FusionSummoners, EachFusionEffectIsOncePerTurnByName) {
  // The number beside each code selects which of the card's effects to activate, and the same
  // number is used to ask about the second copy.
  for (auto [code, fusing] : {std::pair{17350692, 2}, {23738096, 1}}) {
    SCOPED_TRACE(code);
    Board board;
    Card first = board.Place(me, LOCATION_MZONE, code);
    Card second = board.Place(me, LOCATION_MZONE, code);
    Group hand = board.Fill(me, LOCATION_HAND, 2);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
    PlaceFusion(board, RACE_INSECT);
    Play play = board.Activate(first, fusing);
    (code == 17350692 ? play.Choose(theirs[0]) : play.Choose(hand)).Resolve();
    // A fresh target is needed here, because the first summon took the only one. Without it the
    // second copy would be refused for lack of a target and the turn limit would go untested.
    PlaceFusion(board, RACE_INSECT);
    EXPECT_FALSE(board.CanActivate(second, fusing));
  }
}

TEST(FusionSummoners, TheWarriorArrivesWeakenedAndFusesInTheBattlePhase) {
  Board board;
  Card warrior = board.Place(me, LOCATION_HAND, 30118701);
  // With no other card in the hand there is nothing to discard, so the warrior cannot be summoned
  // yet.
  EXPECT_FALSE(board.CanSpecialSummon(warrior));
  Card copy = board.Place(me, LOCATION_HAND, 30118701);
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  PlaceFusion(board, RACE_FISH);
  Card fusion = PlaceFusion(board, RACE_WARRIOR);
  board.SpecialSummon(warrior).Choose(hand[0]).Resolve();
  EXPECT_TRUE(hand[0].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(warrior.GetAttack(), warrior.GetBaseAttack() - 500);
  // The copy is refused although hand[1] could still be discarded, so its summon is limited for
  // the turn. The warrior is refused because the Battle Phase has not begun.
  EXPECT_FALSE(board.CanSpecialSummon(copy) || board.CanActivate(warrior));
  board.ToBattlePhase().Resolve();
  // The warrior is one of its own materials here. No target is chosen, since the Fish in the Extra
  // Deck does not qualify.
  board.Activate(warrior).Choose({warrior, hand[1]}).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
  // The Fusion effect costs 500 life points.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  Card another = board.Place(me, LOCATION_MZONE, 30118701);
  board.Place(me, LOCATION_HAND);
  PlaceFusion(board, RACE_WARRIOR);
  EXPECT_FALSE(board.CanActivate(another));  // once per turn by name
}

TEST(FusionSummoners, TheSubstituteIsTributedAsACostForAPlainSummon) {
  for (bool negated : {false, true}) {
    Board board;
    Card substitute = board.Place(me, LOCATION_MZONE, 15717011);
    Card fusion =
        board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_LIGHT});
    fusion.EnableReviveLimit();
    // The recipe names two specific cards. The substitute takes the place of the Jack, so only the
    // King has to be supplied.
    Fusion::AddProcMix(fusion, {CARD_JACK_KNIGHT, CARD_KING_KNIGHT});
    board.Place(me, LOCATION_HAND, CARD_KING_KNIGHT);
    // The King in the hand does not help: the cards are tributed from the field.
    EXPECT_FALSE(board.CanActivate(substitute));
    Card king = board.Place(me, LOCATION_MZONE, CARD_KING_KNIGHT);
    board.Activate(substitute)
        .Choose(king)
        .Meanwhile([&] { EXPECT_TRUE(!negated || Duel::NegateEffect(1)); })
        .Resolve();
    EXPECT_TRUE(substitute.IsReason(REASON_RELEASE) && king.IsReason(REASON_COST));
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), !negated);
    // The monster arrives by an ordinary Special Summon, so it does not count as Fusion Summoned.
    EXPECT_FALSE(fusion.IsFusionSummoned());
  }
}

TEST(FusionSummoners, TheSubstituteBorrowsOneOpposingMonsterWhileTheLeaveLasts) {
  Board board;
  Card substitute = board.Place(me, LOCATION_MZONE, 15717011);
  Card lender = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Gives its controller leave to tribute one opposing monster for something other than a summon.
  FieldEffect(lender, LOCATION_SZONE, EFFECT_EXTRA_RELEASE_NONSUM)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCountLimit(1)
      .Register();
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  Card fusion = PlaceFusion(board, RACE_FISH, 3);
  // The target needs three monsters. The substitute and a single borrowed one make two, and the
  // second opposing monster may not be borrowed as well.
  EXPECT_FALSE(board.CanActivate(substitute));
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Activate(substitute).Choose({mine, theirs[0]}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && theirs[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasHinted(HINT_CARD, lender.GetCode()));
  // My side now has the new substitute and the first Fusion Monster, which is two of the three
  // needed. The remaining opposing monster could fill the gap only if the leave had not been used
  // already.
  PlaceFusion(board, RACE_FISH, 3);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, 15717011)));
}

}  // namespace
