/*
 * Runs short scripted duels that pin down the rules of six cards of one family and of how they
 * work together. Each test builds a Board, places cards straight where the case needs them, then
 * queues an action with its expected prompts and answers and calls Resolve, after which the
 * assertions read card, counter and Life Point state. Pair, NormalSpell and NegatorOnField supply
 * the setups that several tests share. Many tests also set up everything else an effect needs, so
 * that a refusal can have just the one cause under test.
 */
#include "board.h"

namespace {

// Cards placed by passcode are the ones under test, while cards given as a property list are
// blanks built for a single case.
constexpr Passcode kNegator = 1340142, kSaver = 2815176, kFairy = 3048768, kTrap = 14972952,
                   kSearcher = 23093373, kFiend = 30432463;

// Carries nothing but the family's setcode, which is enough for the effects below that look for a
// card of the family in the Deck, the Graveyard or among banished cards.
const Plain kVaalmonica = {.setcodes = {SET_VAALMONICA}};

// Both Pendulum monsters in their zones, the Fairy on the left.
std::pair<Card, Card> Pair(Board& board, Player player = me) {
  // The explicit sequences keep the sides fixed whoever the player is, and callers rely on the
  // returned order: first is the Fairy, second the Fiend.
  Card fairy = board.Place(player, LOCATION_PZONE, kFairy, {.sequence = 0});
  Card fiend = board.Place(player, LOCATION_PZONE, kFiend, {.sequence = 1});
  return {fairy, fiend};
}

// A Normal Spell of the family whose activation gains 500 Life Points, inflicts 300 damage, or
// applies only the effect that the extra argument names.
Card NormalSpell(Board& board, Location where) {
  // Placed face-up because the tests also put this Spell among the banished cards.
  Card spell = board.Place(me, where, {.type = TYPE_SPELL, .setcodes = {SET_VAALMONICA}},
                           {.position = POS_FACEUP});
  Activation(spell)
      .SetOperation([](const Call& call) {
        // An empty extra counts as 0, so both lines below run. With 1 only the gain runs, and with
        // 2 only the damage. An extra that holds a type other than int makes any_cast throw.
        int applied = call.extra.has_value() ? std::any_cast<int>(call.extra) : 0;
        if (applied != 2) Duel::Recover(call.tp, 500, REASON_EFFECT);
        if (applied != 1) Duel::Damage(call.Opponent(), 300, REASON_EFFECT);
      })
      .Register();
  return spell;
}

TEST(Vaalmonica, EachPendulumMonsterSetsUpThePair) {
  // Only the first element spells out its type, and the braces after it convert to that type. Each
  // card takes a turn as the one in the hand while the other waits in the Deck.
  for (auto [mover, partner] : {std::pair(kFairy, kFiend), {kFiend, kFairy}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, mover);
    Card discarded = board.Place(me, LOCATION_HAND, Plain{});
    Card other = board.Place(me, LOCATION_DECK, partner);
    // The same set-up effect has a different index on each card: 1 on the Fairy and 0 on the
    // Fiend. The chosen card is the discard that the effect asks for.
    board.Activate(card, Which(mover == kFairy ? 1 : 0)).Choose({discarded}).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_PZONE) && other.IsLocation(LOCATION_PZONE)) << mover;
    // The activated card takes the left zone whichever of the two it is, so it does not keep the
    // side that Pair gives it.
    EXPECT_EQ(card.GetSequence(), 0);
    EXPECT_TRUE(discarded.IsReason(REASON_DISCARD));
  }
  Board board;
  // One occupied Pendulum Zone is enough to forbid the activation. The discard and the partner are
  // both present below, so neither can be the reason for the refusal.
  board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 2});
  Card card = board.Place(me, LOCATION_HAND, kFairy);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_DECK, kFiend);
  EXPECT_FALSE(board.CanActivate(card, 1));
}

TEST(Vaalmonica, TheSetUpMovesNothingWhenAZoneWasTaken) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kFairy);
  board.Place(me, LOCATION_HAND, Plain{});
  Card other = board.Place(me, LOCATION_DECK, kFiend);
  // The zone is filled after the activation and before the resolution. One zone is still free
  // then, yet neither card may move: the effect places both or none.
  board.Activate(card, 1)
      .Meanwhile([&] {
        Duel::MoveToField(board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_PENDULUM}), me,
                          {.location = LOCATION_PZONE});
      })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND) && other.IsLocation(LOCATION_DECK));
}

TEST(Vaalmonica, TheFairyGetsACounterForEachLifePointGainBesideAFiend) {
  Board board;
  auto [fairy, fiend] = Pair(board);
  // Only the Fairy answers a gain of Life Points, so the Fiend beside it must stay at 0.
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(fairy.GetCounter(COUNTER_RESONANCE), 1);
  EXPECT_EQ(fiend.GetCounter(COUNTER_RESONANCE), 0);
  // Two gains within one link give two counters once it has resolved.
  board
      .Do(me,
          [&](const Call&) {
            Duel::Recover(me, 100, REASON_EFFECT);
            Duel::Recover(me, 100, REASON_EFFECT);
            // Both gains have already happened here, but the count is still the 1 from the earlier
            // link. The two new counters arrive after the link, which makes 1 + 2 = 3.
            EXPECT_EQ(fairy.GetCounter(COUNTER_RESONANCE), 1);
          })
      .Resolve();
  EXPECT_EQ(fairy.GetCounter(COUNTER_RESONANCE), 3);
  // A gain by the other player must leave the count at 3.
  board.Do(opponent, [](const Call&) { Duel::Recover(opponent, 100, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(fairy.GetCounter(COUNTER_RESONANCE), 3);
  // The opponent's monsters lose 100 ATK for each.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // Three counters take 3 * 100 from the 1000 ATK, leaving 700. The monster on the Fairy's own
  // side keeps its 1000.
  EXPECT_EQ(theirs.GetAttack(), 700);
  EXPECT_EQ(board.Place(me, LOCATION_MZONE, {.attack = 1000}).GetAttack(), 1000);
}

TEST(Vaalmonica, TheFiendGetsACounterForEffectDamageBesideAFairy) {
  // The opponent must be the turn player to declare the attack further down.
  Board board({.turn_player = opponent});
  auto [fairy, fiend] = Pair(board);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(fiend.GetCounter(COUNTER_RESONANCE), 1);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // No monster stands on my side, so the attack is direct and deals battle damage. The Fiend's
  // count stays at 1 because only effect damage adds to it.
  board.Attack(attacker).Resolve();
  EXPECT_EQ(fiend.GetCounter(COUNTER_RESONANCE), 1);
  EXPECT_EQ(fairy.GetCounter(COUNTER_RESONANCE), 0);
}

TEST(Vaalmonica, NoCounterWithoutTheRightPartner) {
  Board board;
  Card fairy = board.Place(me, LOCATION_PZONE, kFairy, {.sequence = 0});
  // The other zone is filled with a Pendulum Monster of another race, which shows that an occupied
  // zone alone does not make the Fairy gain counters.
  board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_WARRIOR},
              {.sequence = 1});
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(fairy.GetCounter(COUNTER_RESONANCE), 0);
}

TEST(Vaalmonica, TheFairyLinkSummonsWhenAnOpposingMonsterAttacks) {
  Board board({.turn_player = opponent});
  Card fairy = Pair(board).first;
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_LINK | TYPE_EFFECT,
                           .setcodes = {SET_VAALMONICA},
                           .level = 1,
                           .markers = LINK_MARKER_BOTTOM});
  // One material of any kind will do, so the single Plain monster below is enough for the Link
  // Summon.
  Link::AddProcedure(link, {.min = 1, .max = 1});
  Card material = board.Place(me, LOCATION_MZONE, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The attacked monster itself becomes the Link Material. The attack thus loses its target in the
  // middle of the battle, and the opponent is asked whether to attack again.
  board.Attack(attacker, material)
      .By(me)
      .Trigger(fairy)
      .Choose({material})
      .By(opponent)
      .No()  // the attack is not replayed
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && link.IsLinkSummoned());
  // A second Link Monster and a fresh material are made ready, so that the lack of either cannot
  // explain why the next attack of the same turn brings no offer.
  Card another = board.Place(me, LOCATION_EXTRA,
                             {.type = TYPE_LINK | TYPE_EFFECT,
                              .setcodes = {SET_VAALMONICA},
                              .level = 1,
                              .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(another, {.min = 1, .max = 1});
  board.Place(me, LOCATION_MZONE, Plain{});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(second, link).NeverOffering(fairy).Resolve();
}

TEST(Vaalmonica, ASummonedPendulumMonsterReappliesOneEffectOfANormalSpell) {
  // The last two numbers are the expected Life Point changes: the Fairy reapplies just the gain of
  // 500, the Fiend just the 300 damage.
  for (auto [monster, gained, dealt] : {std::tuple(kFairy, 500, 0), {kFiend, 0, 300}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, monster);
    Card spell = NormalSpell(board, LOCATION_GRAVE);
    // The Spell already lies in the Graveyard, so the missing Summon is what blocks this copy.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, monster)));  // not Summoned
    board.SummonByEffect(card).Resolve();
    // These indexes are each one higher than those of the set-up effect: 2 on the Fairy and 1 on
    // the Fiend.
    board.Activate(card, Which(monster == kFairy ? 2 : 1)).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetLP(me), 8000 + gained) << monster;
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - dealt);
    // The first Spell is banished by now. A new one gives the effect something to use, so the
    // refusal comes from its having been used already.
    NormalSpell(board, LOCATION_GRAVE);
    EXPECT_FALSE(board.CanActivate(card));
  }
}

TEST(Vaalmonica, TheSearcherSearchesOnANormalOrPendulumSummonOnly) {
  {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card found = board.Place(me, LOCATION_DECK, kVaalmonica);
    // A copy of the searcher waits in the Deck as well, and the offered list must hold only the
    // other card: the search leaves out its own name.
    board.Place(me, LOCATION_DECK, kSearcher);
    board.Summon(searcher).Trigger(searcher).Offering({found}).Choose({found}).Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
    Card second = board.Place(me, LOCATION_HAND, kSearcher);
    board.SummonByEffect(second, {.type = SUMMON_TYPE_PENDULUM}).NeverOffering(second).Resolve();
  }
  {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card found = board.Place(me, LOCATION_DECK, kVaalmonica);
    board.SummonByEffect(searcher, {.type = SUMMON_TYPE_PENDULUM}).Trigger(searcher).Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  }
  {
    SCOPED_TRACE("Pendulum Summoned amid an effect");
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card found = board.Place(me, LOCATION_DECK, kVaalmonica);
    // Here the Summon is one step within another effect instead of the last thing to happen, and
    // the trigger must still be offered afterwards.
    board
        .SummonAmidEffect(searcher, board.Place(opponent, LOCATION_HAND),
                          {.type = SUMMON_TYPE_PENDULUM})
        .Trigger(searcher)
        .Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, kVaalmonica);
  // Without a type this is an ordinary Special Summon, so there is no offer although the Deck
  // holds a card to find.
  board.SummonByEffect(searcher).NeverOffering(searcher).Resolve();
}

TEST(Vaalmonica, TheSearcherIsSafeFromAttacksBesideAMonsterOfAnotherName) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kSearcher);
  board.Place(me, LOCATION_MZONE, kSearcher);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
  // Two copies of the same name do not protect each other, so both can be attacked.
  EXPECT_EQ(attacker.GetAttackableTarget().monsters.size(), 2u);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  // One monster of another name shields both copies at once and is the only target left.
  EXPECT_EQ(targets.monsters.size(), 1u);
  EXPECT_EQ(targets.monsters.GetFirst(), other);
}

TEST(Vaalmonica, TheSearcherComesBackWhileTwoVaalmonicaCardsAreScales) {
  Board board;
  Pair(board);
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Destroy(opponent, searcher).Trigger(searcher).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_HAND));
  // The card goes back to the hand without being revealed to the opponent on the way.
  EXPECT_FALSE(board.WasShown(searcher, opponent));

  Board gone;
  Pair(gone);
  Card taken = gone.Place(me, LOCATION_MZONE, kSearcher);
  // Once the card has been banished between the activation and the resolution, the effect no
  // longer finds it and leaves it where it is.
  gone.Destroy(opponent, taken)
      .Trigger(taken)
      .Meanwhile([&] { Duel::Remove(taken, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(taken.IsLocation(LOCATION_REMOVED));

  Board one;
  // With a single card in the Pendulum Zones the condition fails and the trigger is not offered.
  one.Place(me, LOCATION_PZONE, kFairy);
  Card alone = one.Place(me, LOCATION_MZONE, kSearcher);
  one.Destroy(opponent, alone).NeverOffering(alone).Resolve();
}

Card NegatorOnField(Board& board) { return board.Place(me, LOCATION_MZONE, kNegator); }

TEST(Vaalmonica, TheNegatorIsUnaffectedByOtherCardsFromSixCounters) {
  // Five and six counters sit on both sides of the threshold. The destruction comes from the
  // Negator's own player, so the protection covers that player's effects too.
  for (auto [counters, affected] : {std::pair(5, true), {6, false}}) {
    Board board;
    Card fairy = Pair(board).first;
    fairy.AddCounter(COUNTER_RESONANCE, counters);
    Card negator = NegatorOnField(board);
    board.Destroy(me, negator).Resolve();
    EXPECT_EQ(negator.IsLocation(LOCATION_GRAVE), affected) << counters;
  }
}

// Taken by an opposing Equip Card whose player holds six counters, the Negator is unaffected by it
// once it stands on that side, which would give it back: it changes sides once and stays until
// the Equip Card leaves, unaffected by its destruction then, and its owner's Equip Card beside it
// changes nothing.
TEST(Vaalmonica, TheNegatorTakenToASideOfSixCountersStaysThere) {
  constexpr Passcode kTaker = 29834183;
  Board board;
  // The counters stand on the opponent's side. The Negator is thus open to effects while its owner
  // controls it and becomes unaffected only after it has changed sides.
  Card fairy = Pair(board, opponent).first;
  fairy.AddCounter(COUNTER_RESONANCE, 6);
  Card negator = NegatorOnField(board);
  board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), negator);
  Card taker = board.Place(opponent, LOCATION_MZONE, kTaker);
  // Destroying the taker by a monster effect sets off its trigger, which equips it to the chosen
  // Negator and moves the Negator across.
  board
      .Do(
          me, [=](const Call&) { Duel::Destroy(taker, REASON_EFFECT); }, TYPE_MONSTER)
      .Trigger(taker)
      .Choose({negator})
      .Resolve();
  // Stops the test here if the equip failed, since the checks of control below depend on it.
  ASSERT_EQ(taker.GetEquipTarget(), negator);
  EXPECT_TRUE(negator.IsControler(opponent));
  // Passing the turn shows that the change of control is not undone when the turn ends.
  board.EndTurn().Resolve();
  EXPECT_TRUE(negator.IsControler(opponent));
  board.Do(me, [=](const Call&) { Duel::SendtoGrave(taker, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(negator.IsControler(me) && negator.IsLocation(LOCATION_MZONE));
}

TEST(Vaalmonica, TheNegatorAttacksOnceMoreForEachLevelFourVaalmonica) {
  Board board;
  Card negator = NegatorOnField(board);
  // The extra attack effect is present even with no other monster around. What grows with the
  // monsters is its value, not the number of effects.
  EXPECT_EQ(negator.GetEffectCount(EFFECT_EXTRA_ATTACK), 1);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VAALMONICA}, .level = 4});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VAALMONICA}, .level = 4});
  // This monster has the wrong Level and the next one lacks the setcode, so neither adds an
  // attack. The two before them raise the total to 1 + 2 = 3.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VAALMONICA}, .level = 3});
  board.Place(me, LOCATION_MZONE, {.level = 4});
  board.ToBattlePhase().Resolve();
  for (int attack = 0; attack < 3; ++attack) {
    ASSERT_TRUE(board.CanAttack(negator)) << attack;
    board.Attack(negator).Resolve();
  }
  EXPECT_FALSE(board.CanAttack(negator));
  // The opponent has no monsters, so the three attacks are direct and deal 2300 each: 8000 - 6900
  // = 1100.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3 * 2300);
}

TEST(Vaalmonica, TheNegatorStopsAnOpposingSpecialSummonForThreeCounters) {
  Board board({.turn_player = opponent});
  Card fairy = Pair(board).first;
  fairy.AddCounter(COUNTER_RESONANCE, 4);
  Card negator = NegatorOnField(board);
  Card summoned = board.Place(opponent, LOCATION_HAND, {.level = 7});
  // Gives the monster a way to Special Summon itself from the hand, which is the kind of Summon
  // that the Negator answers.
  FreeProcedure(summoned, LOCATION_HAND).Register();
  board.SpecialSummon(summoned).By(me).Respond(negator).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE));
  // The negation costs three of the four counters.
  EXPECT_EQ(fairy.GetCounter(COUNTER_RESONANCE), 1);
  // Back to four counters, enough to pay again, so the missing offer for the next Summon comes
  // from the earlier use in this turn. Four also stays under the six that make the Negator
  // unaffected.
  fairy.AddCounter(COUNTER_RESONANCE, 3);
  Card next = board.Place(opponent, LOCATION_HAND, {.level = 7});
  FreeProcedure(next, LOCATION_HAND).Register();
  board.SpecialSummon(next).NeverOffering(negator).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
}

TEST(Vaalmonica, TheSaverNeedsThreeCountersOnItsFiendScales) {
  // Three counters on the Fiend are enough and two are not, while three on the Fairy count for
  // nothing.
  for (auto [on_fiend, on_fairy, summonable] :
       {std::tuple(3, 0, true), {2, 0, false}, {0, 3, false}}) {
    Board board;
    auto [fairy, fiend] = Pair(board);
    fiend.AddCounter(COUNTER_RESONANCE, on_fiend);
    fairy.AddCounter(COUNTER_RESONANCE, on_fairy);
    Card saver = board.Place(me, LOCATION_EXTRA, kSaver);
    // The same Effect Monster is there in every case, so only the counters decide whether the
    // Summon is possible.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    EXPECT_EQ(board.CanSpecialSummon(saver), summonable) << on_fiend << on_fairy;
  }
}

TEST(Vaalmonica, TheSaverSavesEveryCardOfOneDestructionForThreeCounters) {
  Board board;
  Card fiend = Pair(board).second;
  fiend.AddCounter(COUNTER_RESONANCE, 3);
  Card saver = board.Place(me, LOCATION_MZONE, kSaver);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  // One payment of three counters covers both of my cards, the Saver included, but not the
  // opponent's card caught in the same destruction.
  board.Destroy(opponent, Group::FromCards({saver, mine, theirs})).By(me).Yes().Resolve();
  EXPECT_TRUE(saver.IsOnField() && mine.IsOnField());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(fiend.GetCounter(COUNTER_RESONANCE), 0);
  // The payment has left no counters, so this destruction goes through without a prompt.
  board.Destroy(opponent, mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(Vaalmonica, TheSaverAppliesANormalSpellInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card saver = board.Place(me, LOCATION_MZONE, kSaver);
  Card spell = NormalSpell(board, LOCATION_REMOVED);
  board.Activate(saver).Choose({spell}).Resolve();
  // The Saver applies the whole Spell, so both halves run: 8000 + 500 and 8000 - 300.
  EXPECT_EQ(Duel::GetLP(me), 8500);
  EXPECT_EQ(Duel::GetLP(opponent), 7700);
  // The Spell was banished before and remains so, which means it could be applied again; the
  // refusal below is therefore due to the Saver having been used.
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(saver));

  // A Spell in the Graveyard serves as well as a banished one.
  Board grave({.turn_player = opponent});
  Card other = grave.Place(me, LOCATION_MZONE, kSaver);
  NormalSpell(grave, LOCATION_GRAVE);
  grave.Activate(other).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);

  // A default Board makes it my own turn, where the Saver cannot be activated even with a Spell
  // ready.
  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kSaver);
  NormalSpell(own, LOCATION_GRAVE);
  EXPECT_FALSE(own.CanActivate(mine));
}

// A Normal Trap of the family that negates the activation that it answers: the copy runs its target
// with the link that it answers, and at resolution, with no activation left to answer, the Trap's
// activation could not be used, so the copy stops.
TEST(Vaalmonica, TheSaverHandsACopiedTrapTheLinkItAnswers) {
  Board board({.turn_player = opponent});
  Card saver = board.Place(me, LOCATION_MZONE, kSaver);
  Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_VAALMONICA}},
                          {.position = POS_FACEUP});
  Activation(trap, EVENT_CHAINING).Does(action::NegateAndDestroy()).Register();
  Card monster = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FISH, .level = 4});
  Ignition(monster, LOCATION_MZONE)
      .SetOperation([](const Call&) { Duel::Draw(opponent, 1, REASON_EFFECT); })
      .Register();
  int hand = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.Activate(monster).By(me).Respond(saver).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  // The extra card shows that the monster's effect resolved and was not negated, just as its place
  // on the field shows that it was not destroyed.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand + 1);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // The effect counts as used although the copy did nothing.
  EXPECT_FALSE(board.CanActivate(saver));
}

TEST(Vaalmonica, OnlyOneSaverIsSpecialSummonedPerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kSaver);
  Card second = board.Place(me, LOCATION_GRAVE, kSaver);
  // The revive limit is waived for both copies, so it cannot be what keeps the second one in the
  // Graveyard.
  board.SummonByEffect(first, {.ignore_revive_limit = true}).Resolve();
  ASSERT_TRUE(first.IsOnField());
  EXPECT_FALSE(second.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
}

TEST(Vaalmonica, TheTrapNegatesAnActivationWhileAVaalmonicaLinkStands) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell)
      .SetOperation([](const Call&) { Duel::Draw(opponent, 1, REASON_EFFECT); })
      .Register();
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, kSaver);
  // Counted while the Spell is still in the hand. Using it gives hand - 1, whereas a draw that was
  // not negated would bring the count back to hand.
  int hand = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.Activate(spell).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand - 1);
  // Its Graveyard effect shares the count.
  ASSERT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // Three counters and a card of the family in the Graveyard give that effect what it needs, so
  // the earlier negation is what rules it out.
  Pair(board).first.AddCounter(COUNTER_RESONANCE, 3);
  board.Place(me, LOCATION_GRAVE, kVaalmonica);
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(Vaalmonica, TheTrapReturnsUpToTheCountersAndDrawsOneForEachThree) {
  struct Case {
    int counters, returned, drawn;
  };
  // The draw is the number of returned cards divided by three and rounded down: 1 and 2 give 0,
  // and 6 gives 2.
  for (auto [counters, returned, drawn] : {Case{1, 1, 0}, Case{2, 2, 0}, Case{6, 6, 2}}) {
    Board board;
    Card fairy = Pair(board).first;
    fairy.AddCounter(COUNTER_RESONANCE, counters);
    Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
    // The candidates are split between banished cards and the Graveyard, three each, so returning
    // six has to take from both places.
    Group cards = board.Fill(me, LOCATION_REMOVED, 3, kVaalmonica, {.position = POS_FACEUP});
    cards.Merge(board.Fill(me, LOCATION_GRAVE, 3, kVaalmonica));
    board.Place(me, LOCATION_REMOVED, kTrap);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    Group picked;
    int i = 0;
    for (Card c : cards) {
      if (i++ < returned) picked.AddCard(c);
    }
    // The question whether to draw comes up only if at least three cards went back, so the smaller
    // cases must not queue an answer to it.
    if (drawn > 0) {
      board.Activate(trap).Choose(picked).Yes().Resolve();
    } else {
      board.Activate(trap).Choose(picked).Resolve();
    }
    EXPECT_EQ(
        cards.FilterCount([](Card c) { return !c.IsLocation(LOCATION_GRAVE | LOCATION_REMOVED); }),
        returned);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + drawn) << counters;
    // The Trap ends up banished itself, having left the Graveyard when its effect was used.
    EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  }
}

// The searcher's card is chosen at resolution and declared for no player: here its user is the
// opponent.
TEST(Vaalmonica, TheSearchersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  Card found = board.Place(opponent, LOCATION_DECK, kVaalmonica);
  // The declaration is inspected before the choice is made, because the card is picked only at
  // resolution. It names PLAYER_0 and the Deck, not the opponent who uses the effect.
  board.Summon(searcher)
      .Trigger(searcher)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

}  // namespace
