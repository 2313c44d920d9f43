/*
 * Checks cards that gather counters from events in the duel and later spend them or act by their
 * number. A test usually places such a card face-up, causes events through Destroy, Attack, Do or
 * LinkSummon, and compares GetCounter before activating the card. GiveCounters shortens the way to
 * a threshold, and ReversalAnswer holds the setup shared by several coin tests. Where a die or
 * coin matters, Rig fixes its result before the play that uses it. Inspect reads what a link
 * declares while the chain is still waiting.
 */
#include "board.h"

namespace {

constexpr Passcode kReversal = 2606417, kFireStore = 11501629, kAttackTally = 11741041,
                   kSpellcasterDraw = 17896384, kSearchStore = 24429467, kMachineStore = 25518020,
                   kLinkStages = 27104921, kCaries = 28531163;
// Puts a Spell or Trap in play as already active, so it collects counters without being activated
// first.
constexpr Lying kFaceup = {.position = POS_FACEUP};

int HandOf(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

// Counters put there by an effect of the holder's own.
void GiveCounters(Board& board, Card holder, CounterKind kind, int count) {
  // Runs as a separate play and is resolved at once, so the counters are there when the function
  // returns. The holder's own limit still applies: five more on a card that holds 2 of at most 4
  // leave it at 4.
  board.Do(holder.GetControler(), [=](const Call&) { holder.AddCounter(kind, count); }).Resolve();
}

// Hands back a predicate rather than an answer, because the phase has to be tested while the turn
// change is under way, not when the play is written down.
auto InStandby() {
  return [] { return Duel::IsPhase(PHASE_STANDBY); };
}

TEST(CounterCollectors, FireMonstersLostToAnEffectLoadTheStoreOncePerTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFireStore, kFaceup);
  Group fires;
  fires.AddCard(board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE}));
  fires.AddCard(board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE}));
  // Neither loss counts: the first monster is WATER, and the second is a FIRE monster of the
  // opponent's.
  board.Destroy(me, board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER})).Resolve();
  board.Destroy(opponent, board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE}))
      .Resolve();
  EXPECT_EQ(trap.GetCounter(CounterKind{0x2d}), 0);
  // Two monsters lost in one destruction bring two counters, not one for the event.
  board.Destroy(opponent, fires).Resolve();
  EXPECT_EQ(trap.GetCounter(CounterKind{0x2d}), 2);
  // A further FIRE loss in the same turn adds nothing, so the count stays at 2.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE})).Resolve();
  EXPECT_EQ(trap.GetCounter(CounterKind{0x2d}), 2);
  EXPECT_FALSE(board.CanActivate(trap));  // not in the Main Phase
  board.EndTurn().RespondWhen(InStandby(), trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // Two counters at 1000 damage each: 8000 - 2000 = 6000.
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
}

// Two destructions of one resolution: the first loads its own count, and the second none.
TEST(CounterCollectors, TheFireStoreLoadsTheCountOfTheFirstOfTwoDestructions) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFireStore, kFaceup);
  Card first = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Group then = board.Fill(me, LOCATION_MZONE, 2, {.attribute = ATTRIBUTE_FIRE});
  board
      .Do(opponent,
          [=](const Call&) {
            Duel::Destroy(first, REASON_EFFECT);
            Duel::Destroy(then, REASON_EFFECT);
          })
      .Resolve();
  // Shows that all three monsters were really destroyed, so the single counter below is due to the
  // limit: the first call took one monster, the second two.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);
  EXPECT_EQ(trap.GetCounter(CounterKind{0x2d}), 1);
}

// A monster that the destroying effect moves on from the Graveyard has forgotten by the end of that
// effect where it was destroyed from: it still loads its counter.
TEST(CounterCollectors, TheFireStoreCountsAMonsterThatTheEffectMovedOnAfterDestroyingIt) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFireStore, kFaceup);
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board
      .Do(opponent,
          [=](const Call&) {
            Duel::Destroy(fire, REASON_EFFECT);
            Duel::SendtoHand(fire, REASON_EFFECT);
          })
      .Resolve();
  // Makes sure that the monster did move on before the counter is judged.
  EXPECT_TRUE(fire.IsLocation(LOCATION_HAND));
  EXPECT_EQ(trap.GetCounter(CounterKind{0x2d}), 1);
}

TEST(CounterCollectors, BattleLoadsNoFireCounterAndAnEmptyStoreCannotBeSpent) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFireStore, kFaceup);
  // 500 ATK runs into 2000, so the FIRE monster is lost in battle and not to an effect.
  board
      .Attack(board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE, .attack = 500}),
              board.Place(opponent, LOCATION_MZONE, {.attack = 2000}))
      .Resolve();
  EXPECT_EQ(trap.GetCounter(CounterKind{0x2d}), 0);
  // Passes the same Standby Phase in which a loaded store can be activated; with no counters it
  // must not come up.
  board.EndTurn().NeverOffering(trap).Resolve();
}

TEST(CounterCollectors, MyAttacksTallyAndFourClearTheOpponentsMonsters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAttackTally, kFaceup);
  Card attacker = board.Place(me, LOCATION_MZONE);
  board.Attack(attacker).Resolve();
  EXPECT_EQ(trap.GetCounter(CounterKind{0xc}), 1);
  board.EndTurn().Resolve();
  // The opponent's monster is the attacker here, so the tally stays at 1.
  board.Attack(board.Place(opponent, LOCATION_MZONE), attacker).Resolve();
  EXPECT_EQ(trap.GetCounter(CounterKind{0xc}), 1);
  // 1 + 2 = 3, one short of the four needed; the single counter added next makes the activation
  // possible.
  GiveCounters(board, trap, CounterKind{0xc}, 2);
  EXPECT_FALSE(board.CanActivate(trap));
  GiveCounters(board, trap, CounterKind{0xc}, 1);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_MZONE);
  // The face-down monster has to go as well, as the count of 0 at the end shows.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(trap).Resolve();  // in the opponent's turn
  EXPECT_TRUE(mine.IsOnField() && spell.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
}

TEST(CounterCollectors, SpellcasterLossesCountOncePerEventUpToFourAndDraw) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpellcasterDraw, kFaceup);
  Group three;
  for (int i = 0; i < 3; ++i)
    three.AddCard(board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER}));
  // Three Spellcasters lost in one event bring one counter, unlike the FIRE store, which counts
  // monsters.
  board.Destroy(opponent, three).Resolve();
  EXPECT_EQ(spell.GetCounter(COUNTER_SPELL), 1);
  // Of this loss and the next, only one adds a counter: 1 + 1 = 2.
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE, {.race = RACE_SPELLCASTER})).Resolve();
  board
      .Destroy(me, board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER},
                               {.position = POS_FACEDOWN_DEFENSE}))
      .Resolve();
  EXPECT_EQ(spell.GetCounter(COUNTER_SPELL), 2);
  // 2 + 5 would be 7, but the card holds no more than 4.
  GiveCounters(board, spell, COUNTER_SPELL, 5);
  EXPECT_EQ(spell.GetCounter(COUNTER_SPELL), 4);
  EXPECT_FALSE(board.CanActivate(spell));  // no Spellcaster to send
  board.Place(me, LOCATION_MZONE);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  Card kept = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  // Taken before the activation, since the draw is measured as a difference: four counters, four
  // cards.
  int hand = HandOf(me);
  board.Activate(spell).Choose(caster).Resolve();
  EXPECT_TRUE(kept.IsOnField());
  EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(HandOf(me), hand + 4);
}

TEST(CounterCollectors, AnEmptySpellcasterStoreCannotBeSpent) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpellcasterDraw, kFaceup);
  // The Spellcaster to send is there, so only the missing counters can stop the activation.
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(CounterCollectors, OnlyTheOpponentsResolvedMonsterEffectsLoadTheSearch) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSearchStore, kFaceup);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  Card their_trap = board.PlaceQuick(opponent);
  board.Activate(theirs).Resolve();
  EXPECT_EQ(trap.GetCounter(COUNTER_SPELL), 1);
  // My own monster effect and the opponent's effect from a card that is no monster both resolve
  // without adding a counter.
  board.Activate(mine).Resolve();
  board.Activate(their_trap).Resolve();
  EXPECT_EQ(trap.GetCounter(COUNTER_SPELL), 1);
  // 1 + 4 = 5 is one too few; another monster effect of the opponent's brings the sixth.
  GiveCounters(board, trap, COUNTER_SPELL, 4);
  EXPECT_FALSE(board.CanActivate(trap));
  board.Activate(theirs).Resolve();
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Activate(trap).Choose(found).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && board.WasShown(found, opponent));
}

TEST(CounterCollectors, AChainStartedBeforeTheCardArrivedLoadsNoCounter) {
  Board board;
  Card trap = board.Place(me, LOCATION_HAND, kSearchStore);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // The trap reaches the field after the effect was activated but before it resolves. Being there
  // for the resolution alone is not enough to count it.
  board.Activate(theirs).Meanwhile([trap] { Duel::MoveToField(trap, me, {}); }).Resolve();
  ASSERT_TRUE(trap.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(trap.GetCounter(COUNTER_SPELL), 0);
  // The same effect counts once the trap is on the field from the start of the chain.
  board.Activate(theirs).Resolve();
  EXPECT_EQ(trap.GetCounter(COUNTER_SPELL), 1);
}

TEST(CounterCollectors, TheSearchOpensOncePerTurnForAllCopies) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kSearchStore, kFaceup);
  Card second = board.Place(me, LOCATION_SZONE, kSearchStore, kFaceup);
  // Both copies get the full six, so the second is refused because of the first one's activation
  // and not for lack of counters.
  GiveCounters(board, first, COUNTER_SPELL, 6);
  GiveCounters(board, second, COUNTER_SPELL, 6);
  board.Activate(first).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(CounterCollectors, MachinesGainAndTheirLossesPayForARevivalUpToTheCount) {
  // The store ends up with five counters: Level 5 is just within reach, Level 6 just beyond it.
  for (auto [level, offered] : {std::pair(5, true), {6, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kMachineStore, kFaceup);
    Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
    EXPECT_EQ(mine.GetAttack(), 1200);
    Group two;
    two.AddCard(board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE}));
    two.AddCard(board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE}));
    EXPECT_EQ(two.GetFirst().GetAttack(), 1200);  // on both sides
    // The opponent's Machines count too, one counter for each: 2, and the 3 given below make 5.
    board.Destroy(me, two).Resolve();
    EXPECT_EQ(spell.GetCounter(CounterKind{0x1d}), 2);
    GiveCounters(board, spell, CounterKind{0x1d}, 3);
    Card machine = board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .level = level});
    // Level 1 would be affordable, but a Warrior is no fit target, so the Level 6 run stays
    // refused.
    board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR, .level = 1});
    EXPECT_EQ(board.CanActivate(spell), offered);
    if (!offered) continue;
    board.Activate(spell).Choose(machine).Resolve();
    EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(machine.GetAttack(), 1000);  // the card that gave 200 is gone
  }
}

constexpr CounterKind kReversalCounter{0x21b};

TEST(CounterCollectors, EveryStandbyPhaseRollsForUpToSixCounters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReversal, kFaceup);
  board.Rig({1});
  board.EndTurn().Resolve();  // the opponent's Standby Phase too, and no question on a 1
  EXPECT_EQ(trap.GetCounter(kReversalCounter), 1);
  board.Rig({6});
  // A result of 6 asks for a number. One counter is already there, and the six announced leave the
  // card at 6, not 7.
  board.EndTurn().Forced(trap).Announce(6).Resolve();
  EXPECT_EQ(trap.GetCounter(kReversalCounter), 6);
}

// The setup for answering an opponent's monster effect: the trap with its counters, a monster to
// bring from the Deck and a monster whose effect starts the chain. The board has to stay the first
// member, because members are initialized in the order of their declaration and the cards are
// placed on it.
struct ReversalAnswer {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReversal, kFaceup);
  Card wizard = board.Place(me, LOCATION_DECK, {.code = 900011});
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  ReversalAnswer() {
    // The trap looks for a monster that lists this name; its own name does not matter, so the list
    // is what makes this card eligible.
    wizard.GetMetatable().listed_names = {CARD_DARK_TIME_WIZARD};
    Quick(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
    // Two counters rather than one, so that a remainder of 1 shows that exactly one was spent.
    GiveCounters(board, trap, kReversalCounter, 2);
  }
};

TEST(CounterCollectors, ARightCallBringsAWizardAndStopsTheOpponentsMonsterForTheTurn) {
  ReversalAnswer a;
  a.board.Rig({COIN_HEADS});
  // The coin matches the call, so the trap asks whether to go on, and Yes accepts.
  a.board.Activate(a.monster).Respond(a.trap).Announce(COIN_HEADS).Yes().Resolve();
  EXPECT_EQ(a.trap.GetCounter(kReversalCounter), 1);
  EXPECT_TRUE(a.wizard.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(a.monster.GetAttack(), 0);
  EXPECT_TRUE(a.monster.IsDisabled());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);  // its effect was negated on the chain too
  // The trap rolls in the coming Standby Phase too. A 1 brings no question, so the turn can end
  // without an Announce.
  a.board.Rig({1});
  a.board.EndTurn().Resolve();
  EXPECT_EQ(a.monster.GetAttack(), 2000);
  EXPECT_FALSE(a.monster.IsDisabled());
}

TEST(CounterCollectors, AWrongCallOrANoSpendsTheCounterAndChangesNothing) {
  // The false run calls heads against tails; the true run calls right but declines what is
  // offered.
  for (bool right : {false, true}) {
    ReversalAnswer a;
    a.board.Rig({right ? COIN_HEADS : COIN_TAILS});
    if (right) {
      a.board.Activate(a.monster).Respond(a.trap).Announce(COIN_HEADS).No().Resolve();
    } else {
      // A wrong call ends the matter: nothing is asked, so there is no answer to chain here.
      a.board.Activate(a.monster).Respond(a.trap).Announce(COIN_HEADS).Resolve();
    }
    EXPECT_EQ(a.trap.GetCounter(kReversalCounter), 1);
    EXPECT_TRUE(a.wizard.IsLocation(LOCATION_DECK));
    EXPECT_EQ(a.monster.GetAttack(), 2000);
  }
}

// A monster turned face-down before the answer resolves keeps its ATK and effects, also once it
// is face-up again.
TEST(CounterCollectors, AReversedMonsterTurnedFaceDownIsLeftAsItIs) {
  ReversalAnswer a;
  a.board.Rig({COIN_HEADS});
  a.board.Activate(a.monster)
      .Respond(a.trap)
      .Meanwhile([&] { Duel::ChangePosition(a.monster, POS_FACEDOWN_DEFENSE); })
      .Announce(COIN_HEADS)
      .Yes()
      .Resolve();
  // The summon still goes through; only the part that acts on the opponent's monster is dropped.
  EXPECT_TRUE(a.wizard.IsLocation(LOCATION_MZONE));
  Duel::ChangePosition(a.monster, POS_FACEUP_ATTACK);
  EXPECT_EQ(a.monster.GetAttack(), 2000);
  EXPECT_FALSE(a.monster.IsDisabled());
}

TEST(CounterCollectors, ARightCallWithoutRoomSummonsNothing) {
  ReversalAnswer a;
  // Five monsters fill my Main Monster Zones, so the wizard would have nowhere to go.
  a.board.Fill(me, LOCATION_MZONE, 5);
  a.board.Rig({COIN_HEADS});
  // The call is right, yet no Yes or No follows: without room the question is not put. The counter
  // is spent all the same.
  a.board.Activate(a.monster).Respond(a.trap).Announce(COIN_HEADS).Resolve();
  EXPECT_EQ(a.trap.GetCounter(kReversalCounter), 1);
  EXPECT_TRUE(a.wizard.IsLocation(LOCATION_DECK));
  EXPECT_EQ(a.monster.GetAttack(), 2000);
}

TEST(CounterCollectors, TheReversalIgnoresHandEffectsAndMyOwnMonsters) {
  ReversalAnswer a;
  // This effect is the opponent's and comes from a monster, but it is activated in the hand and
  // not on the field.
  Card in_hand = a.board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  Quick(in_hand, LOCATION_HAND).Does(action::Recover(100)).Register();
  a.board.Activate(in_hand).NeverOffering(a.trap).Resolve();
  Card mine = a.board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  a.board.Activate(mine).NeverOffering(a.trap).Resolve();
}

TEST(CounterCollectors, TheReversalAnswersAnOpponentsAttackOncePerBattle) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kReversal, kFaceup);
  GiveCounters(board, trap, kReversalCounter, 3);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Heads is called against tails, so the attack is not stopped and its damage can be checked.
  board.Rig({COIN_TAILS});
  board.Attack(attacker)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DAMAGE_CAL); }, trap)
      .Announce(COIN_HEADS)
      .Resolve();
  // One of three counters is gone after the battle, and the direct attack took 8000 - 2000 = 6000.
  EXPECT_EQ(trap.GetCounter(kReversalCounter), 2);
  EXPECT_EQ(Duel::GetLP(me), 6000);
}

// For a Link monster the level field carries the Link Rating, so this is a Link-4.
constexpr Plain kLink4 = {.type = TYPE_LINK | TYPE_EFFECT, .level = 4};
constexpr CounterKind kStage{0x20b};

// Places the monster in the Extra Deck and returns its summon as an unresolved play, so the caller
// can chain the trap's answers. The lambda copies the card and the player because both are locals
// of this function. Another value for how lets the same monster arrive without being Link
// Summoned.
Play LinkSummon(Board& board, Player player, const Plain& plain,
                SummonType how = SUMMON_TYPE_LINK) {
  Card link = board.Place(player, LOCATION_EXTRA, plain);
  return board.Do(player, [=](const Call&) { Duel::SpecialSummon(link, player, {.type = how}); });
}

TEST(CounterCollectors, OneLinkStagesByNameIsActivatedATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kLinkStages);
  Card second = board.Place(me, LOCATION_SZONE, kLinkStages);
  // Here the card itself is activated, which is what the limit applies to; the tests below place
  // it face-up instead.
  board.Activate(first).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(CounterCollectors, LinkFourSummonsWalkThroughTheThreeStages) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLinkStages, kFaceup);
  Card named = board.Place(opponent, LOCATION_MZONE, {.code = 900021, .type = TYPE_EFFECT});
  // First stage: the counter goes to 1 and a name is declared, which disables the opponent's
  // monster of that name at once.
  LinkSummon(board, opponent, kLink4).Trigger(trap).Yes().Announce(900021).Resolve();
  EXPECT_EQ(trap.GetCounter(kStage), 1);
  EXPECT_TRUE(named.IsDisabled());
  // Second stage: a Level 4 monster can be revived, while the Level 5 one beside it cannot, so
  // there is only one candidate and nothing to choose.
  Card revived = board.Place(me, LOCATION_GRAVE, {.level = 4});
  board.Place(me, LOCATION_GRAVE, {.level = 5});
  LinkSummon(board, me, kLink4).Trigger(trap).Yes().Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  Card last = board.Place(me, LOCATION_EXTRA, kLink4);
  // Room in the Extra Monster Zones for two more.
  board
      .Destroy(me, Duel::GetMatchingGroup(
                       Both(LOCATION_MZONE).Where([](Card c) { return c.IsType(TYPE_LINK); })))
      .Resolve();
  // Third stage: the Link-4 waiting in my Extra Deck is summoned, although the opponent made the
  // Link Summon that set it off, and the trap goes to the Graveyard.
  LinkSummon(board, opponent, kLink4).Trigger(trap).Yes().Choose(last).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(last.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  // The declared name is locked only for the turn: it lasted through the later stages and ends
  // with that turn.
  EXPECT_FALSE(named.IsDisabled());
}

TEST(CounterCollectors, TheThirdStageAsksNothingWithoutRoomFromTheExtraDeck) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLinkStages, kFaceup);
  // With two counters given, the next Link-4 leads straight to the third stage.
  GiveCounters(board, trap, kStage, 2);
  board.Place(me, LOCATION_EXTRA, kLink4);
  LinkSummon(board, me, kLink4).Trigger(trap).Resolve();  // my Link-4 holds my only way out
  // The counter is placed even though nothing can be summoned, and the trap stays on the field.
  EXPECT_EQ(trap.GetCounter(kStage), 3);
  EXPECT_TRUE(trap.IsOnField());
}

TEST(CounterCollectors, TheSecondStageAsksNothingWithoutRoomOnItsPlayersField) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLinkStages, kFaceup);
  GiveCounters(board, trap, kStage, 1);
  Card low = board.Place(me, LOCATION_GRAVE, {.level = 4});
  // The Level 4 monster would be a fit choice, but my five zones are taken. The Link Summon is
  // made by the opponent, whose field has room.
  board.Fill(me, LOCATION_MZONE, 5);
  LinkSummon(board, opponent, kLink4).Trigger(trap).Resolve();
  EXPECT_EQ(trap.GetCounter(kStage), 2);
  EXPECT_TRUE(low.IsLocation(LOCATION_GRAVE));
}

TEST(CounterCollectors, OnlyALinkSummonedLinkFourCountsAndItIsOptional) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLinkStages, kFaceup);
  // Three near misses: a Link-3 is too small, and a Link-4 summoned in another way is no Link
  // Summon, so neither offers the trap; the last one does offer it, but is declined.
  LinkSummon(board, me, {.type = TYPE_LINK | TYPE_EFFECT, .level = 3})
      .NeverOffering(trap)
      .Resolve();
  LinkSummon(board, me, kLink4, SUMMON_TYPE_NONE).NeverOffering(trap).Resolve();
  LinkSummon(board, opponent, kLink4).Decline(trap).Resolve();
  EXPECT_EQ(trap.GetCounter(kStage), 0);
}

TEST(CounterCollectors, TheNameLockNegatesTheNamedCardsEffectsOnTheChain) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLinkStages, kFaceup);
  Card later = board.Place(opponent, LOCATION_HAND, {.code = 900022, .type = TYPE_EFFECT});
  LinkSummon(board, me, kLink4).Trigger(trap).Yes().Announce(900022).Resolve();
  // The effect is registered and activated after the name was declared, so the lock also reaches
  // cards that were in the hand at that time.
  Quick(later, LOCATION_HAND).Does(action::Recover(100)).Register();
  board.Activate(later).Resolve();
  // Recover(100) would have made 8100; the unchanged total shows that the effect was negated.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(board.WasHinted(HINT_CARD, kLinkStages));
}

// A name that a card always has beside its own is locked as well: on the field and on the chain.
TEST(CounterCollectors, TheNameLockReachesACardsSecondName) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLinkStages, kFaceup);
  Card declared = board.Place(opponent, LOCATION_DECK, {.code = 900024, .type = TYPE_EFFECT});
  Card faceup = board.Place(opponent, LOCATION_MZONE, {.code = 900025, .type = TYPE_EFFECT});
  Card later = board.Place(opponent, LOCATION_HAND, {.code = 900026, .type = TYPE_EFFECT});
  for (Card card : {faceup, later}) {
    // Adds the declared card's name beside the card's own. One card gets it on the field and the
    // other in the hand, for the two ways in which the lock works.
    SingleEffect(card, EFFECT_ADD_CODE)
        .SetProperty(EFFECT_FLAG_UNCOPYABLE)
        .SetValue(declared.GetCode())
        .RegisterOn(card);
  }
  Quick(later, LOCATION_HAND).Does(action::Recover(100)).Register();
  LinkSummon(board, me, kLink4).Trigger(trap).Yes().Announce(declared.GetCode()).Resolve();
  EXPECT_TRUE(faceup.IsDisabled());
  board.Activate(later).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// What may be summoned, and what is searched, at resolution is declared for no player: here the
// cards are the opponent's.
void ExpectPossiblyFrom(int link, Category category, Location places) {
  std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(link, category);
  // A missing declaration ends this helper before the optional is read. Such a fatal check is
  // allowed because the function returns void.
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(std::tuple(info->count, info->player, info->places()), std::tuple(1, PLAYER_0, places));
}

TEST(CounterCollectors, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kReversal, kFaceup);
    GiveCounters(board, trap, kReversalCounter, 1);
    Card monster = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
    // The trap's player calls heads, so tails ends the effect without a further question.
    board.Rig({COIN_TAILS});
    board.Activate(monster)
        .Respond(trap)
        .Inspect([] {
          // The trap answers the monster's effect, which is link 1, so its own declarations are
          // found under link 2.
          ExpectPossiblyFrom(2, CATEGORY_SPECIAL_SUMMON, LOCATION_DECK);
          std::optional<OperationInfo> coin = Duel::GetOperationInfo(2, CATEGORY_COIN);
          ASSERT_TRUE(coin.has_value());
          EXPECT_EQ(coin->player, opponent);  // the coin is its player's
        })
        .Announce(COIN_HEADS)
        .Resolve();
  }
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kLinkStages, kFaceup);
    GiveCounters(board, trap, kStage, 2);
    LinkSummon(board, me, kLink4)
        .Trigger(trap)
        .Inspect(
            [] { ExpectPossiblyFrom(1, CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE | LOCATION_EXTRA); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kSearchStore, kFaceup);
    GiveCounters(board, trap, COUNTER_SPELL, 6);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Activate(trap)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

constexpr CounterKind kCariesCounter{0x215};

TEST(CounterCollectors, TheCariesCountTheOpponentsCardsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kCaries);
  EXPECT_FALSE(board.CanActivate(first));  // the opponent controls nothing
  board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // My own monster is not counted: the opponent's two cards give 2 counters, not 3.
  board.Place(me, LOCATION_MZONE);
  board.Activate(first).Resolve();
  EXPECT_EQ(first.GetCounter(kCariesCounter), 2);
  // The opponent still controls cards, so this copy is refused because one was already activated
  // this turn.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCaries)));
}

TEST(CounterCollectors, TheCariesDeclareTheirKindAndTheOpponentsCardCount) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kCaries);
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_MZONE);
  board.Activate(spell)
      .Inspect([spell] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_COUNTER);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(Group(spell)));
        EXPECT_EQ(std::tuple(info->count, info->player, info->param),
                  std::tuple(1, Player(kCariesCounter), std::int64_t{3}));
      })
      .Resolve();
  EXPECT_EQ(spell.GetCounter(kCariesCounter), 3);
}

// Each case names the text of an option and what the target looks like afterwards. The price
// follows from the text's number: description - 1, so option 2 costs one counter and option 5 all
// four.
TEST(CounterCollectors, TheCariesBuyOneOfFourEffectsByTheirCount) {
  struct Case {
    int description;
    int attack;
    bool disabled;
    bool destroyed;
  };
  for (auto [description, attack, disabled, destroyed] : {Case{2, 1500, false, false},
                                                          {3, 0, false, false},
                                                          {4, 2000, true, false},
                                                          {5, 2000, false, true}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kCaries, kFaceup);
    GiveCounters(board, spell, kCariesCounter, 4);
    Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
    Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
    board.Activate(spell)
        .Choose(target)
        .Option(aux::Stringid(kCaries, description))
        .Inspect([description, target] {
          // Options 4 and 5 negate or destroy instead of changing ATK, so they have no such
          // declaration to read.
          if (description > 3) return;
          std::optional<OperationInfo> info = Duel::GetOperationInfo(0, CATEGORY_ATKCHANGE);
          ASSERT_TRUE(info.has_value());
          EXPECT_TRUE(info->cards.Equal(Group(target)));
          // The param is the change and not the final value: -500 leaves 1500 of 2000, and -2000
          // leaves 0.
          EXPECT_EQ(info->param, description == 2 ? -500 : -2000);
        })
        .Resolve();
    // Option 3, for example, costs 3 - 1 = 2 and leaves 2 of the 4 counters.
    EXPECT_EQ(spell.GetCounter(kCariesCounter), 4 - (description - 1)) << description;
    EXPECT_TRUE(other.IsOnField() && other.GetAttack() == 2000 && !other.IsDisabled());
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), destroyed);
    // A destroyed target has left the field, so its ATK and its effects are not compared.
    if (destroyed) continue;
    EXPECT_EQ(target.GetAttack(), attack);
    EXPECT_EQ(target.IsDisabled(), disabled);
  }
}

TEST(CounterCollectors, TheCariesOfferNoZeroingOfZeroAndTakeNoCountersOfTheOpponents) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kCaries, kFaceup);
  Card theirs = board.Place(opponent, LOCATION_SZONE, kCaries, kFaceup);
  GiveCounters(board, spell, kCariesCounter, 2);
  GiveCounters(board, theirs, kCariesCounter, 4);
  // Two counters could pay for the zeroing, but ATK is already 0. The opponent's four counters do
  // not help to reach the dearer options.
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Activate(spell).Resolve();  // only the first option is left
  EXPECT_EQ(spell.GetCounter(kCariesCounter), 1);
  EXPECT_EQ(theirs.GetCounter(kCariesCounter), 4);
  // The 500 loss was paid for, but ATK does not drop below 0.
  EXPECT_EQ(target.GetAttack(), 0);
}

// The attacker sends itself away as the cost of its own quick effect before damage calculation:
// the battle still names it, but the monster in the Graveyard is no longer an attacker to answer.
TEST(CounterCollectors, TheReversalAnswersNoAttackerThatHasLeft) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kReversal, kFaceup);
  // Gives the trap a monster to bring from the Deck, and counters follow, so its silence can only
  // come from the missing attacker.
  board.Place(me, LOCATION_DECK, {.code = 900011}).GetMetatable().listed_names = {
      CARD_DARK_TIME_WIZARD};
  GiveCounters(board, trap, kReversalCounter, 3);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  Quick(attacker, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCost(Cost::SelfToGrave)
      .SetOperation([](const Call&) {})
      .Register();
  board.Attack(attacker)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DAMAGE_CAL); }, attacker)
      .NeverOffering(trap)
      .Resolve();
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  // All three counters are left: the trap neither came up nor paid anything.
  EXPECT_EQ(trap.GetCounter(kReversalCounter), 3);
}

}  // namespace
