/*
 * Plays short staged duels to pin down the rules of a group of cards whose monsters swap
 * themselves for another at the start or end of the Battle Phase, along with their two Spells and
 * their Fusion Monster. A test sets up a Board by placing cards straight into zones, then drives a
 * chain of steps that names the trigger used, the candidates expected and the card picked, and
 * closes it with Resolve. The four swapping monsters share one table, so the rules they have in
 * common run as loops over it. What a play did stays on its Board, so later plays in the same test
 * meet used-up limits and moved cards. Cards placed between two plays are therefore placed at that
 * point on purpose, and moving them changes what is tested.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kMiller = 13171876;       // Level 3: mills, brings a Level 7 at the start
constexpr Passcode kSearcher = 16960120;     // Level 4: searches, brings a Level 8 at the start
constexpr Passcode kRecaller = 12163590;     // Level 8: recalls, brings Level 4 or lower at the end
constexpr Passcode kSilencer = 15848542;     // Level 7: silences, brings a Level 3 at the end
constexpr Passcode kHall = 14625090;         // the Continuous Spell
constexpr Passcode kSwap = 15754711;         // the Quick-Play Spell
constexpr Passcode kHousekeeper = 24799107;  // the Fusion Monster
constexpr Passcode kHeadMaid = 41232647;     // its successor

// Sets only what the card filters look at, which are archetype, Type and Level, and leaves the
// rest at Plain's defaults. Such a monster has no effect of its own that could join the chain
// under test.
Plain Maid(int level) {
  return {.setcodes = {SET_DRAGONMAID}, .race = RACE_DRAGON, .level = level};
}

// One swapping monster and the limits of its exchange. near_miss is a Level just outside what it
// accepts, and from is the zone the loop takes its candidates from.
struct ExchangeRow {
  Passcode code;
  bool at_start;
  int level, near_miss;
  Location from;
};

// The near miss lies on the side where the rule ends. The recaller takes Level 4 or lower, so its
// near miss has to be 5, because a Level 3 would be a proper candidate. The two exchanges at the
// start are stocked from the Graveyard and the two at the end from the hand, since the latter do
// not look in the Graveyard.
const ExchangeRow kExchanges[] = {
    {kMiller, true, 7, 6, LOCATION_GRAVE},
    {kSearcher, true, 8, 7, LOCATION_GRAVE},
    {kRecaller, false, 4, 5, LOCATION_HAND},
    {kSilencer, false, 3, 4, LOCATION_HAND},
};

// An exchange at the end of the Battle Phase is reached by moving on to Main Phase 2, which passes
// through that end. The Play comes back unresolved, so the caller has to go on with the chain and
// resolve it.
Play ThroughBattlePhase(Board& board, bool at_start) {
  return at_start ? board.ToBattlePhase() : board.ToMainPhase2();
}

// Runs each row in both players' turns, because the exchange belongs to the monster's controller
// and not to the turn player. The second copy sees the same moment, and must still be on the field
// once the first has gone back to the hand.
TEST(Dragonmaid, EachExchangeBringsItsLevelInAnyBattlePhaseOncePerTurn) {
  for (const ExchangeRow& row : kExchanges) {
    for (Player turn : {me, opponent}) {
      SCOPED_TRACE(row.code);
      Board board({.turn_player = turn});
      Card maid = board.Place(me, LOCATION_MZONE, row.code);
      Card other = board.Place(me, LOCATION_MZONE, row.code);
      Card wanted = board.Place(me, row.from, Maid(row.level));
      // Two decoys that each break one condition: a family member of the wrong Level, and a Dragon
      // of the right Level outside the family. The offer below may list neither.
      board.Place(me, row.from, Maid(row.near_miss));
      board.Place(me, row.from, {.race = RACE_DRAGON, .level = row.level});
      ThroughBattlePhase(board, row.at_start)
          .By(me)
          .Trigger(maid)
          .Offering({wanted})
          .Choose(wanted)
          .Resolve();
      EXPECT_TRUE(maid.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && wanted.IsFaceup());
      EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
    }
  }
}

// The candidate lies in the hand for all four rows, so this also shows that the two exchanges at
// the start accept the hand as well as the Graveyard.
TEST(Dragonmaid, TheExchangeCanBeDeclinedAndTakesNoGraveyardCardWhereOnlyTheHandCounts) {
  for (const ExchangeRow& row : kExchanges) {
    SCOPED_TRACE(row.code);
    Board board;
    Card maid = board.Place(me, LOCATION_MZONE, row.code);
    board.Place(me, LOCATION_HAND, Maid(row.level));
    ThroughBattlePhase(board, row.at_start).Decline(maid).Resolve();
    EXPECT_TRUE(maid.IsLocation(LOCATION_MZONE));
  }
  // The Level 3 fits the silencer's exchange in every way but its place. With nothing suitable in
  // the hand, the trigger must not be offered at all.
  Board board;
  Card maid = board.Place(me, LOCATION_MZONE, kSilencer);
  board.Place(me, LOCATION_GRAVE, Maid(3));
  board.ToMainPhase2().NeverOffering(maid).Resolve();
}

// Four fillers and the maid take up all 5 Main Monster Zones. The exchange works only if it counts
// the zone the maid is about to leave and returns her before the summon.
TEST(Dragonmaid, TheExchangeFreesItsOwnZoneWhenAllAreFull) {
  for (const ExchangeRow& row : kExchanges) {
    SCOPED_TRACE(row.code);
    Board board;
    Card maid = board.Place(me, LOCATION_MZONE, row.code);
    board.Fill(me, LOCATION_MZONE, 4);
    Card wanted = board.Place(me, LOCATION_HAND, Maid(row.level));
    ThroughBattlePhase(board, row.at_start).Trigger(maid).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  }
}

// Covers three things: the mill of exactly three, its limit per turn, and the separate limit of
// the exchange on the same card.
TEST(Dragonmaid, TheMillerSendsThreeOnlyWhenThreeCanGoAndHasItsOwnCount) {
  Board board({.deck = 6});
  Card miller = board.Place(me, LOCATION_HAND, kMiller);
  board.Summon(miller).Trigger(miller).Resolve();
  // 6 cards less the 3 sent leaves 3, which is still enough for another mill. The refusal of the
  // second copy below therefore comes from the limit per turn and not from a short Deck.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 3);
  Card second = board.Place(me, LOCATION_HAND, kMiller);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  // Placed after the mill, so that the Level 7 the exchange brings is a known card.
  Card seven = board.Place(me, LOCATION_GRAVE, Maid(7));
  board.ToBattlePhase().Trigger(miller).Resolve();  // its exchange counts apart
  EXPECT_TRUE(seven.IsLocation(LOCATION_MZONE));

  Board short_deck({.deck = 2});
  // The opponent's Deck gets three more cards, so a check that counted the wrong player's Deck
  // would let the mill through. With only 2 cards in my own Deck it must not be offered.
  short_deck.Fill(opponent, LOCATION_DECK, 3, {.type = TYPE_SPELL});
  Card early = short_deck.Place(me, LOCATION_HAND, kMiller);
  short_deck.Summon(early).NeverOffering(early).Resolve();
}

TEST(Dragonmaid, TheSearcherSendsAMaidFromTheHandByEffectNotAsADiscard) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, Maid(7));
  // Decoys in the Deck: the searcher's own name, and a family card that is a Spell. The search
  // takes a family monster with another name, which leaves only the Level 7.
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRAGONMAID}});
  Card held = board.Place(me, LOCATION_HAND, Maid(3));
  // A Dragon outside the family, which must not appear among the cards that can be sent from the
  // hand.
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  Card after = board.Place(me, LOCATION_HAND);
  // The searched card reaches the hand before the card to send is chosen, so the second offer
  // lists both it and the maid held from the start. Choosing the held one shows that the found
  // card may be kept.
  board.SummonAmidEffect(searcher, after)
      .Trigger(searcher)
      .Offering({wanted})
      .Choose(wanted)
      .Offering({wanted, held})
      .Choose(held)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
  // Both reasons are checked because effects that answer a discard must not react to a card that
  // was merely sent by an effect.
  EXPECT_TRUE(held.IsReason(REASON_EFFECT));
  EXPECT_FALSE(held.IsReason(REASON_DISCARD));
  // A fresh target in the Deck, so the second copy could search if it were allowed to, and its
  // refusal shows the limit per turn.
  board.Place(me, LOCATION_DECK, Maid(8));
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// The recaller is activated from the hand and discards itself to do so, which is why it ends in
// the Graveyard with the discard reason.
TEST(Dragonmaid, TheRecallerBringsBackAnotherNameFromTheGraveyardOrFaceUpBanishment) {
  Board board;
  Card recaller = board.Place(me, LOCATION_HAND, kRecaller);
  Card banished = board.Place(me, LOCATION_REMOVED, Maid(4));
  // Three cards that must stay out of the offer: a face-down banished maid, a copy with the
  // recaller's own name, and a Dragon outside the family.
  board.Place(me, LOCATION_REMOVED, Maid(4), {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, kRecaller);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
  board.Activate(recaller).Offering({banished}).Choose(banished).Resolve();
  // Added only after the first recall, so it is not in that offer, yet gives the second copy below
  // a target. That copy is then refused because of the limit per turn.
  board.Place(me, LOCATION_GRAVE, Maid(3));
  EXPECT_TRUE(recaller.IsLocation(LOCATION_GRAVE) && recaller.IsReason(REASON_DISCARD));
  EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRecaller)));

  Board crowded;
  Card full = crowded.Place(me, LOCATION_HAND, kRecaller);
  crowded.Place(me, LOCATION_GRAVE, Maid(4));
  // All 5 Main Monster Zones are taken, and discarding a card from the hand frees none of them.
  // Unlike the exchange, the recaller cannot make its own room, so it may not be activated.
  crowded.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(crowded.CanActivate(full));
}

// The first row meets every condition of the protection, and each other row breaks one: the effect
// is my own, the Fusion is no Dragon, or the Dragon is no Fusion.
TEST(Dragonmaid, TheRecallerSparesDragonFusionsOnlyFromTheOpponentsEffects) {
  struct Case {
    Plain monster;
    Player by;
    bool survives;
  };
  const Plain dragon_fusion = {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON, .level = 8};
  // Only the first element names Case, because the type of the whole list is deduced from it and
  // the bare braces after it then convert. Dropping that name stops the loop from compiling.
  for (const Case& row : {Case{dragon_fusion, opponent, true},
                          {dragon_fusion, me, false},
                          {{.type = TYPE_FUSION | TYPE_EFFECT, .level = 8}, opponent, false},
                          {{.race = RACE_DRAGON}, opponent, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kRecaller);
    Card monster = board.Place(me, LOCATION_MZONE, row.monster);
    board.Destroy(row.by, monster).Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), row.survives);
  }
}

// The offer holds face-up Effect Monsters of both players. The face-down one and the monster
// without an effect are on the field only to be left out.
TEST(Dragonmaid, TheSilencerStopsAnyFaceUpEffectMonsterForTheTurn) {
  Board board;
  Card silencer = board.Place(me, LOCATION_HAND, kSilencer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {});
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(silencer).Offering({theirs, mine}).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  EXPECT_TRUE(silencer.IsReason(REASON_DISCARD));
  // My own Effect Monster is still a fitting target, so the refusal comes from the limit per turn.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSilencer)));
  board.EndTurn().Resolve();
  EXPECT_FALSE(theirs.IsHasEffect(EFFECT_CANNOT_TRIGGER));
}

// The target turns face-down between activation and resolution. It is then turned face-up again in
// the same turn, to show that no lock was laid on it that would come into force later.
TEST(Dragonmaid, TheSilencerStopsNoMonsterTurnedFaceDown) {
  Board board;
  Card silencer = board.Place(me, LOCATION_HAND, kSilencer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(silencer)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(theirs.IsHasEffect(EFFECT_CANNOT_TRIGGER));
}

// The destruction comes from my own effect, so this protection covers both players' effects,
// unlike the recaller's. The opponent's face-up Fusion is there in both rows and must not count,
// which the second row shows, as mine is face-down there.
TEST(Dragonmaid, TheSilencerResistsEffectsWhileItsControllerHasAFaceUpFusion) {
  // Only the first element names std::pair, since the list's type is deduced from it.
  for (auto [fusion, survives] :
       {std::pair(POS_FACEUP_ATTACK, true), {POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    Card silencer = board.Place(me, LOCATION_MZONE, kSilencer);
    board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .level = 8}, {.position = fusion});
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION, .level = 8});
    board.Destroy(me, silencer).Resolve();
    EXPECT_EQ(silencer.IsLocation(LOCATION_MZONE), survives);
  }
}

TEST(Dragonmaid, TheHallRaisesEveryMonsterAndRecallsWithTwoMaids) {
  Board board;
  Card hall = board.Place(me, LOCATION_SZONE, kHall, {.position = POS_FACEUP});
  Card plain = board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_MZONE, Maid(3));
  Card theirs = board.Place(opponent, LOCATION_MZONE, Maid(3));
  // Monsters here start from 1000, and each face-up maid on my side adds 100. One maid gives 1100.
  // The opponent's maid neither counts, which would make 1200, nor gains anything herself.
  EXPECT_EQ(plain.GetAttack(), 1100);
  EXPECT_EQ(plain.GetDefense(), 1100);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  // A fitting target is in place before the first check, so the two refusals below can only come
  // from the number of maids. The Hall's own name and a card outside the family join it as decoys.
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DRAGONMAID}});
  board.Place(me, LOCATION_GRAVE, kHall);
  board.Place(me, LOCATION_GRAVE, {});
  EXPECT_FALSE(board.CanActivate(hall));
  // A face-down maid does not count towards the two that are needed. Only the face-up Level 4
  // added next brings the number to two and the bonus to 200.
  board.Place(me, LOCATION_MZONE, Maid(4), {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(hall));
  board.Place(me, LOCATION_MZONE, Maid(4));
  EXPECT_EQ(plain.GetAttack(), 1200);
  Card maid = board.Place(me, LOCATION_GRAVE, Maid(7));
  board.Activate(hall).Offering({spell, maid}).Choose(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // The Level 7 is still in the Graveyard and both maids are still on the field, so the Hall is
  // refused only because it was used this turn.
  EXPECT_FALSE(board.CanActivate(hall));
}

TEST(Dragonmaid, TheHallSentFromTheHandKeepsTheOpponentsEffectsOffMaidsThisTurn) {
  Board board;
  Card hall = board.Place(me, LOCATION_HAND, kHall);
  Card maid = board.Place(me, LOCATION_MZONE, Maid(3));
  Card plain = board.Place(me, LOCATION_MZONE, {});
  // Two registered effects, one for each player, serve as the source when asking whether a card
  // can be targeted. They are never activated.
  Effect theirs = Quick(board.Place(opponent, LOCATION_MZONE, {}), LOCATION_MZONE).Register();
  Effect mine = Quick(board.Place(me, LOCATION_MZONE, {}), LOCATION_MZONE).Register();
  // Forced marks the trigger as mandatory, so no choice to decline is given. Its protection covers
  // maids against the opponent's effects only, and is gone once the turn ends.
  board.SendToGrave(me, hall).Forced(hall).Resolve();
  EXPECT_FALSE(maid.IsCanBeEffectTarget(theirs));
  EXPECT_TRUE(plain.IsCanBeEffectTarget(theirs));
  EXPECT_TRUE(maid.IsCanBeEffectTarget(mine));
  board.EndTurn().Resolve();
  EXPECT_TRUE(maid.IsCanBeEffectTarget(theirs));
}

TEST(Dragonmaid, TheSwapSummonsAnotherNameInDefenseThenReturnsTheTargetToItsUser) {
  Board board;
  Card swap = board.Place(me, LOCATION_HAND, kSwap);
  Card lent = board.Place(me, LOCATION_MZONE, kMiller, {.owner = opponent});
  // A second card with the target's name, which must not be offered as its replacement.
  board.Place(me, LOCATION_HAND, kMiller);
  Card replacement = board.Place(me, LOCATION_HAND, kSearcher);
  Card searched = board.Place(me, LOCATION_DECK, Maid(7));
  // The target is picked at activation and the replacement at resolution. The replacement then
  // triggers its own search, so the last two choices are first the card taken from the Deck and
  // then that same card as the one sent from the hand.
  board.Activate(swap)
      .Choose(lent)
      .Offering({replacement})
      .Choose(replacement)
      .Trigger(replacement)  // it arrived before the resolution's last move
      .Choose(searched)
      .Choose(searched)
      .Resolve();
  EXPECT_TRUE(replacement.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(lent.IsLocation(LOCATION_HAND) && lent.IsControler(me));
  // The protection from the opponent's destruction is tried in three turns. It holds in the turn
  // of the summon and in the next one, and has run out in the third.
  board.Destroy(opponent, replacement).Resolve();
  EXPECT_TRUE(replacement.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, replacement).Resolve();
  EXPECT_TRUE(replacement.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, replacement).Resolve();
  EXPECT_TRUE(replacement.IsLocation(LOCATION_GRAVE));
}

TEST(Dragonmaid, TheSwapNeedsAnotherNameAndReturnsTheTargetEvenIfNothingArrives) {
  {
    // The only card in the hand that could come shares the target's name, so the Spell has no
    // legal replacement and cannot be activated.
    Board board;
    Card swap = board.Place(me, LOCATION_HAND, kSwap);
    board.Place(me, LOCATION_MZONE, kMiller);
    board.Place(me, LOCATION_HAND, kMiller);
    EXPECT_FALSE(board.CanActivate(swap));
  }
  Board board;
  Card swap = board.Place(me, LOCATION_HAND, kSwap);
  Card target = board.Place(me, LOCATION_MZONE, kMiller);
  Card replacement = board.Place(me, LOCATION_HAND, Maid(4));
  // The only replacement leaves the hand before resolution. The target returns all the same, so
  // the return does not depend on a successful summon.
  board.Activate(swap).Meanwhile([&] { Duel::SendtoGrave(replacement, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_HAND));
  // A new target and a new replacement remove every other cause for a refusal except the limit per
  // turn.
  board.Place(me, LOCATION_MZONE, kMiller);
  board.Place(me, LOCATION_HAND, Maid(4));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSwap)));
}

TEST(Dragonmaid, TheHousekeeperTakesAMaidAndADragonOfLevelFiveOrMore) {
  struct Case {
    Plain dragon;
    bool summoned;
  };
  // The maid stays the same in each row while the second material varies. A Level 5 Dragon need
  // not belong to the family, but Level 4 is too low and a Spellcaster of Level 8 has the wrong
  // Type.
  for (const Case& row : {Case{{.race = RACE_DRAGON, .level = 5}, true},
                          {{.race = RACE_DRAGON, .level = 4}, false},
                          {{.race = RACE_SPELLCASTER, .level = 8}, false}}) {
    Board board;
    Card housekeeper = board.Place(me, LOCATION_EXTRA, kHousekeeper);
    Card maid = board.Place(me, LOCATION_HAND, Maid(3));
    Card dragon = board.Place(me, LOCATION_HAND, row.dragon);
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    // Gives a plain Spell a general Fusion Summon effect. Whether it can be activated then depends
    // only on whether the hand holds legal materials for the housekeeper.
    Fusion::RegisterSummonEff(spell);
    EXPECT_EQ(board.CanActivate(spell), row.summoned);
    if (!row.summoned) continue;
    board.Activate(spell).Choose({maid, dragon}).Resolve();
    EXPECT_TRUE(housekeeper.IsFusionSummoned());
  }
}

TEST(Dragonmaid, TheHousekeeperSummonsAMaidInEitherStandbyPhase) {
  Board board;
  Card housekeeper = board.Place(me, LOCATION_MZONE, kHousekeeper);
  Card nine = board.Place(me, LOCATION_GRAVE, Maid(9));
  // Marks the upper limit: Level 9 is offered and Level 10 is not. The low-Level Dragon below fits
  // by Level but lacks the archetype.
  board.Place(me, LOCATION_GRAVE, Maid(10));
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON, .level = 4});
  Card second = board.Place(me, LOCATION_MZONE, kHousekeeper);
  Card held = board.Place(me, LOCATION_HAND, Maid(9));
  // Ending my turn leads into the opponent's Standby Phase, so By(me) is needed to say whose
  // trigger follows. Both the Graveyard and the hand supply candidates.
  board.EndTurn().By(me).Trigger(housekeeper).Offering({nine, held}).Choose(nine).Resolve();
  EXPECT_TRUE(nine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));

  Board crowded;
  Card full = crowded.Place(me, LOCATION_MZONE, kHousekeeper);
  // The housekeeper and four fillers fill all 5 zones. She does not leave the field for this
  // effect, so nothing makes room and it is not offered.
  crowded.Fill(me, LOCATION_MZONE, 4);
  crowded.Place(me, LOCATION_GRAVE, Maid(9));
  crowded.EndTurn().NeverOffering(full).Resolve();
}

TEST(Dragonmaid, TheHousekeeperNegatesOnlyTheOpponentAndHandsOverToItsSuccessor) {
  Board board({.turn_player = opponent});
  Card housekeeper = board.Place(me, LOCATION_MZONE, kHousekeeper);
  Card successor = board.Place(me, LOCATION_EXTRA, kHeadMaid);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(trap).Respond(housekeeper).Resolve();
  // The Trap would have raised the total to 8100, so 8000 shows that its effect was negated. The
  // negated card is destroyed, the housekeeper goes back to the Extra Deck, and the successor
  // takes her place on my side.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
  EXPECT_TRUE(housekeeper.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(successor.IsLocation(LOCATION_MZONE) && successor.IsControler(me));
}

// The card whose activation it negates is destroyed only while it is still where it activated.
TEST(Dragonmaid, TheHousekeeperDestroysOnlyTheNegatedCardThatStayed) {
  for (const NegatedMonsterCase& row : kNegatedMonsterCases) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card housekeeper = board.Place(me, LOCATION_MZONE, kHousekeeper);
    Card successor = board.Place(me, LOCATION_EXTRA, kHeadMaid);
    // The rows vary what happens to the negated monster before resolution. The line after this
    // adds a check for this card alone: the successor arrives in each of these cases.
    NegateAMonsterThatMovesMeanwhile(board, housekeeper, row);
    EXPECT_TRUE(successor.IsLocation(LOCATION_MZONE));
  }
}

TEST(Dragonmaid, OnlyOneHousekeeperNegatesInATurn) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_MZONE, kHousekeeper);
  Card second = board.Place(me, LOCATION_MZONE, kHousekeeper);
  // Two successors, so that one is still left for the second housekeeper. Her refusal then comes
  // from the limit per turn, and only the second Trap pays out, giving 8000 + 100 = 8100.
  board.Fill(me, LOCATION_EXTRA, 2, {.code = kHeadMaid});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card again = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(trap).Respond(first).Resolve();
  board.Activate(again).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// The negation still works after she has left, as the total stays at 8000. The handover does not,
// because there is no housekeeper on the field to return.
TEST(Dragonmaid, TheHousekeeperThatLeftTheFieldHandsOverToNobody) {
  Board board({.turn_player = opponent});
  Card housekeeper = board.Place(me, LOCATION_MZONE, kHousekeeper);
  Card successor = board.Place(me, LOCATION_EXTRA, kHeadMaid);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(trap)
      .Respond(housekeeper)
      .Meanwhile([&] { Duel::SendtoHand(housekeeper, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(successor.IsLocation(LOCATION_EXTRA));
}

TEST(Dragonmaid, TheHousekeeperLetsItsOwnSideThroughAndNeedsItsSuccessor) {
  Board board;
  Card housekeeper = board.Place(me, LOCATION_MZONE, kHousekeeper);
  board.Place(me, LOCATION_EXTRA, kHeadMaid);
  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  board.Activate(mine).NeverOffering(housekeeper).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);

  // The opponent's Trap is a proper thing to answer, but the Extra Deck holds no successor. That
  // alone keeps the negation from being offered.
  Board lonely({.turn_player = opponent});
  Card alone = lonely.Place(me, LOCATION_MZONE, kHousekeeper);
  Card trap = lonely.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  lonely.Activate(trap).NeverOffering(alone).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// What each exchange and the Recaller summon is declared for no player: here the maids are the
// opponent's.
TEST(Dragonmaid, TheSummonsChosenAtResolutionAreDeclaredForNoPlayer) {
  // Reads the declaration while the chain is still open. ASSERT_TRUE leaves only this lambda,
  // which must therefore return nothing, and it keeps the empty optional from being read.
  auto expect_for_no_player = [] {
    std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(std::tuple(info->count, info->player), std::tuple(1, PLAYER_0));
  };
  for (const ExchangeRow& row : kExchanges) {
    SCOPED_TRACE(row.code);
    // The opponent is the user here, so a declaration that named the user would differ from the
    // expected PLAYER_0.
    Board board({.turn_player = opponent});
    Card maid = board.Place(opponent, LOCATION_MZONE, row.code);
    board.Place(opponent, row.from, Maid(row.level));
    ThroughBattlePhase(board, row.at_start)
        .By(opponent)
        .Trigger(maid)
        .Inspect(expect_for_no_player)
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card recaller = board.Place(opponent, LOCATION_HAND, kRecaller);
  board.Place(opponent, LOCATION_GRAVE, Maid(4));
  board.Activate(recaller)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_GRAVE | LOCATION_REMOVED);
      })
      .Resolve();
}

}  // namespace

// What is searched, and what is summoned from the hand, is declared for no player, whoever uses
// the card: here its user is the opponent.
TEST(Dragonmaid, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the searcher");
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    Card wanted = board.Place(opponent, LOCATION_DECK, Maid(7));
    Card held = board.Place(opponent, LOCATION_HAND, Maid(3));
    // The declaration is read before either choice is made, when the card to be found is not yet
    // known. Only the number and the place can be declared.
    board.Summon(searcher)
        .Trigger(searcher)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(wanted)
        .Choose(held)
        .Resolve();
  }
  {
    SCOPED_TRACE("the swap");
    Board board({.turn_player = opponent});
    Card swap = board.Place(opponent, LOCATION_HAND, kSwap);
    Card lent = board.Place(opponent, LOCATION_MZONE, kMiller);
    Card replacement = board.Place(opponent, LOCATION_HAND, kSearcher);
    // The check stands after the target is chosen but before the replacement is, which is the
    // point where the summon is declared without a known card.
    board.Activate(swap)
        .Choose(lent)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Choose(replacement)
        .Resolve();
  }
}
