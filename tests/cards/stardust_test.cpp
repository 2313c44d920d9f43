/*
 * Plays out small duels to check when certain card effects may be used, what they may pick and
 * where the cards end up. A test builds a Board, places real cards by passcode beside bare Plain
 * ones, then starts a play whose chained steps, such as Respond, Offering, Choose and Meanwhile,
 * follow the order in which the duel reaches them. Once the play is resolved it reads locations,
 * life points or a further CanActivate. The tests share only constants, and boards are built anew,
 * so setup order matters within one board alone.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRevival = 13556444, kLastStand = 20590784, kBanishSummon = 26194151,
                   kShield = 26268488, kReturn = 27196937, kRecruiter = 12525049,
                   kPendulumSynchro = 24070330, kField = 75304793;

// The baseline that meets the Level 8 Dragon Synchro and Stardust conditions. Tests copy it and
// change one property, so a wrong result points to that one condition; changing a value here
// shifts the meaning of those near misses too.
const Plain kStardustSynchro = {.type = TYPE_EFFECT | TYPE_SYNCHRO,
                                .setcodes = {SET_STARDUST},
                                .attribute = ATTRIBUTE_LIGHT,
                                .race = RACE_DRAGON,
                                .level = 8,
                                .attack = 2500};

TEST(Stardust, TheRevivalNeedsALevel8DragonSynchro) {
  struct Row {
    Plain monster;
    bool offered;
  };
  Plain low = kStardustSynchro;
  low.level = 7;
  Plain warrior = kStardustSynchro;
  warrior.race = RACE_WARRIOR;
  // The two refused rows differ from the accepted one in a single property: Level 7 instead of 8,
  // or Warrior instead of Dragon.
  for (Row row : {Row{kStardustSynchro, true}, Row{low, false}, Row{warrior, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kRevival);
    board.Place(me, LOCATION_MZONE, row.monster, {.summoned = SUMMON_TYPE_SYNCHRO});
    // A monster is lost to the opponent in all three rows, so there is something to revive and a
    // refusal can come only from the Synchro on the field.
    Card lost = board.Place(me, LOCATION_MZONE);
    board.Destroy(opponent, lost).Resolve();
    EXPECT_EQ(board.CanActivate(trap), row.offered);
  }
}

TEST(Stardust, TheRevivalBringsBackAsManyOfThisTurnsLossesAsThereIsRoomFor) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevival);
  board.Place(me, LOCATION_MZONE, kStardustSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card x = board.Place(me, LOCATION_MZONE), y = board.Place(me, LOCATION_MZONE);
  // With the Synchro, x, y, z and own, the five Main Monster Zones are full. Losing the last four
  // leaves one zone taken, and the two fillers below make it three.
  Card z = board.Place(me, LOCATION_MZONE), own = board.Place(me, LOCATION_MZONE);
  Group lost = x;
  lost.AddCard(y);
  lost.AddCard(z);
  board.Destroy(opponent, lost).Resolve();
  // Destroyed by its own player, so it must be missing from the offer below although it also went
  // to the Graveyard this turn.
  board.Destroy(me, own).Resolve();
  board.Fill(me, LOCATION_MZONE, 2);  // 2 zones left
  // Three cards are offered but two zones are free, so the choice stops at two and y stays behind.
  board.Activate(trap).Offering({x, y, z}).Choose({x, z}).Resolve();
  EXPECT_TRUE(x.IsLocation(LOCATION_MZONE) && z.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(y.IsLocation(LOCATION_GRAVE) && own.IsLocation(LOCATION_GRAVE));
}

// The Graveyard is read as it stands when the link resolves: a monster destroyed while the link
// waits (from the hand, here) is offered, and one that left the Graveyard and came back, before the
// activation or while it waits, is another card, no longer destroyed this turn.
TEST(Stardust, TheRevivalReadsTheGraveyardAsItStandsAtResolution) {
  // Takes a card out of the Graveyard and puts it back, which makes it a new card there. It calls
  // Duel directly, so it can run inside another effect's resolution or while a link waits.
  auto back_to_the_graveyard = [](Card card) {
    Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
    Duel::SendtoGrave(card, REASON_EFFECT | REASON_RETURN);
  };
  for (bool meanwhile : {false, true}) {
    SCOPED_TRACE(meanwhile ? "while the link waits" : "before the activation");
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kRevival);
    board.Place(me, LOCATION_MZONE, kStardustSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card moved = board.Place(me, LOCATION_MZONE), kept = board.Place(me, LOCATION_MZONE);
    // In the run where things happen while the link waits, this card starts in the hand and is
    // destroyed from there. In the other run it is on the field and joins the group destroyed
    // before the activation. Both runs therefore end with the same offer, kept and late.
    Card late = board.Place(me, meanwhile ? LOCATION_HAND : LOCATION_MZONE);
    Group lost = moved;
    lost.AddCard(kept);
    if (meanwhile) {
      board.Destroy(opponent, lost).Resolve();
    } else {
      lost.AddCard(late);
      board.Destroy(opponent, lost).Resolve();
      // The move is wrapped in an effect of its own and resolved here, so it is over before the
      // Trap is activated.
      board.Do(me, [moved, back_to_the_graveyard](const Call&) { back_to_the_graveyard(moved); })
          .Resolve();
    }
    // By now the Synchro alone is on my field in both runs, because late is either destroyed or
    // still in the hand. Three fillers bring the count to four of five zones.
    board.Fill(me, LOCATION_MZONE, 3);  // 1 zone left
    // Kept as a named object because the reference below refers to it or to what Meanwhile
    // returns, and the remaining steps are added through that reference.
    Play play = board.Activate(trap);
    Play& answered = meanwhile ? play.Meanwhile([&] {
      back_to_the_graveyard(moved);
      Duel::Destroy(late, REASON_EFFECT);
    })
                               : play;
    // The moved card is absent from the offer in both runs. With one zone free, kept is offered
    // but has to stay in the Graveyard.
    answered.Offering({kept, late}).Choose({late}).Resolve();
    EXPECT_TRUE(late.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(moved.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Stardust, TheRevivalSummonsOneAtATimeUnderThatRule) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevival);
  board.Place(me, LOCATION_MZONE, kStardustSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card x = board.Place(me, LOCATION_MZONE), y = board.Place(me, LOCATION_MZONE);
  Group lost = x;
  lost.AddCard(y);
  board.Destroy(opponent, lost).Resolve();
  // Applied after the losses, when my field holds just the Synchro. Four Main Monster Zones are
  // free for two candidates, so it is this rule and not the room that limits the summon to one.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  board.Activate(trap).Choose({y}).Resolve();
  EXPECT_TRUE(y.IsLocation(LOCATION_MZONE) && x.IsLocation(LOCATION_GRAVE));
  // The Synchro is still on the field and x is still a loss of this turn, so the new copy would
  // have something to revive; the earlier use is what rules it out.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kRevival)));  // once per turn
}

TEST(Stardust, TheLastStandStopsALethalDirectAttackOfASpecialSummonedMonster) {
  // The opponent is the turn player because the attacker is theirs.
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kLastStand);
  Card attacker =
      board.Place(opponent, LOCATION_MZONE, {.attack = 8000}, {.summoned = SUMMON_TYPE_SPECIAL});
  Card stardust = board.Place(me, LOCATION_EXTRA, kStardustSynchro);
  // Carries the Stardust setcode but is not given the Synchro type, and is still offered: the
  // summon is not limited to Synchros and reads the Graveyard as well as the Extra Deck.
  Card grave = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_STARDUST}});
  // Counted before the attack so that the card gained is measured as a difference. Stardust comes
  // from the Extra Deck and does not disturb the count.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(attacker)
      .Respond(trap)
      .Yes()
      .Offering({stardust, grave})
      .Choose({stardust})
      .Resolve();
  // Life points still at 8000 mean that the attack of 8000 did no damage.
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  EXPECT_TRUE(stardust.IsLocation(LOCATION_MZONE));
}

TEST(Stardust, TheLastStandIsNotOfferedAgainstALesserAttack) {
  struct Row {
    int attack;
    SummonType summoned;
    bool direct;
    bool offered;
  };
  // The first row meets all the conditions and the others break one each: 7999 is one short of the
  // 8000 life points, the third attacker was Normal Summoned, and the fourth attacks a monster.
  for (Row row :
       {Row{8000, SUMMON_TYPE_SPECIAL, true, true}, Row{7999, SUMMON_TYPE_SPECIAL, true, false},
        Row{8000, SUMMON_TYPE_NORMAL, true, false}, Row{8000, SUMMON_TYPE_SPECIAL, false, false}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kLastStand);
    Card attacker =
        board.Place(opponent, LOCATION_MZONE, {.attack = row.attack}, {.summoned = row.summoned});
    // An empty Card stands for a direct attack. Otherwise the target is a Defense Position
    // monster, so the battle costs me no life points and the duel goes on.
    Card target = row.direct ? Card()
                             : board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 0},
                                           {.position = POS_FACEUP_DEFENSE});
    if (row.offered) {
      // No Yes or No follows, since this board holds no Stardust monster to ask about.
      board.Attack(attacker, target).Respond(trap).Resolve();
    } else {
      board.Attack(attacker, target).NeverOffering(trap).Resolve();
    }
  }
}

// The opponent's attacker, which I own, returns to my hand as the cost of its own trigger before
// the Trap could be activated: it is no longer on the field, so the Trap is not offered.
TEST(Stardust, TheLastStandIsNotOfferedForAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kLastStand);
  // Controlled by the opponent but owned by me, so that returning to the hand sends it to mine, as
  // checked at the end.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 8000},
                              {.owner = me, .summoned = SUMMON_TYPE_SPECIAL});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand, /*forced=*/true);
  board.Attack(attacker).NeverOffering(trap).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND) && attacker.IsControler(me));
  // The attacker left before it could hit, so the life points stay whole even though the Trap was
  // never used.
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Stardust, TheLastStandIsActivatedOnlyOncePerTurnByName) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kLastStand);
  Card second = board.Place(me, LOCATION_SZONE, kLastStand);
  board.Place(me, LOCATION_DECK);
  board.Place(me, LOCATION_DECK);
  Card attacker =
      board.Place(opponent, LOCATION_MZONE, {.attack = 8000}, {.summoned = SUMMON_TYPE_SPECIAL});
  // A second lethal attacker is needed because one attack uses up the first Trap.
  Card another =
      board.Place(opponent, LOCATION_MZONE, {.attack = 8000}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Attack(attacker).Respond(first).Resolve();
  board.Attack(another).NeverOffering(second).Resolve();
  // The second 8000 attack meets 8000 life points with no Trap to stop it, so losing the duel
  // shows that the other copy really stayed unusable.
  EXPECT_EQ(board.Winner(), opponent);
}

TEST(Stardust, TheLastStandOffersAnExtraDeckStardustOnlyWithAZoneForIt) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kLastStand);
  Card attacker =
      board.Place(opponent, LOCATION_MZONE, {.attack = 8000}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(me, LOCATION_EXTRA, kStardustSynchro);
  // Five fillers close the Main Monster Zones and the next placement takes the Extra Monster Zone,
  // leaving no place for a monster from the Extra Deck.
  board.Fill(me, LOCATION_MZONE, 5, {.attack = 0, .defense = 0}, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_EMZONE, {.attack = 0, .defense = 0}, {.position = POS_FACEUP_DEFENSE});
  // My field is full of monsters, so without this effect the attack would not be direct and the
  // Trap would be refused for another reason.
  board.Affect(attacker, EFFECT_DIRECT_ATTACK);
  board.Attack(attacker).Respond(trap).Resolve();  // no question: nothing could come out
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Stardust, TheBanishSummonTakesATunerAndNonTunersOfTheRightTotalAndNegatesTheMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kBanishSummon);
  Card stardust = board.Place(me, LOCATION_EXTRA, kStardustSynchro);
  // A Plain card has no summoning procedure of its own. This one and the revive limit make it
  // behave like a real Synchro Monster, which gives the checks on how it was summoned their
  // meaning.
  Synchro::AddProcedure(stardust);
  stardust.EnableReviveLimit();
  // An effect of its own that would raise the attack from 2500 to 3000. Reading 2500 at the end
  // shows that it was negated.
  SingleEffect(stardust, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(500).Register();
  Card tuner = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
  Card a = board.Place(me, LOCATION_GRAVE, {.level = 2});
  Card b = board.Place(me, LOCATION_GRAVE, {.level = 3});
  // A near miss: 3 + 6 makes 9, not 8, so this monster cannot be part of the payment.
  board.Place(me, LOCATION_GRAVE, {.level = 6});
  // The Tuner and the two chosen cards make 3 + 2 + 3 = 8. The Tuner is not named in the choice,
  // yet the next check finds it banished with them.
  board.Activate(spell).Choose({a, b}).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_REMOVED) && a.IsLocation(LOCATION_REMOVED) &&
              b.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(stardust.IsLocation(LOCATION_MZONE) && stardust.IsSynchroSummoned());
  EXPECT_EQ(stardust.GetAttack(), 2500);
  // Marks the summon as a proper one, which matters for a monster under a revive limit if it is to
  // be revived later.
  EXPECT_TRUE(stardust.IsStatus(STATUS_PROC_COMPLETE));
}

TEST(Stardust, TheBanishSummonNeedsAStardustSynchroWhoseLevelTheCardsMake) {
  // The first row fits, the second has the wrong Level and the third the wrong setcode. The first
  // element spells out std::tuple because it fixes the type of the list for the others.
  for (auto [setcode, level, offered] :
       {std::tuple(SET_STARDUST, 8, true), {SET_STARDUST, 9, false}, {SET_SYNCHRON, 8, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kBanishSummon);
    Plain synchro = kStardustSynchro;
    synchro.setcodes = {setcode};
    synchro.level = level;
    board.Place(me, LOCATION_EXTRA, synchro);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
    board.Place(me, LOCATION_GRAVE, {.level = 5});
    // A trap for the Level 9 row: 3 + 5 in the Graveyard make 8, and this card would make 9 if the
    // hand counted.
    board.Place(me, LOCATION_HAND, {.level = 1});
    EXPECT_EQ(board.CanActivate(spell), offered) << level;
  }
}

TEST(Stardust, TheShieldCanBeSpecialSummonedOnlyBySynchroSummon) {
  Board board;
  Card shield = board.Place(me, LOCATION_GRAVE, kShield);
  // Refused even with the revive limit ignored, so it is a condition of the card itself that
  // stands in the way.
  EXPECT_FALSE(shield.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
  Card tuner = board.Place(me, LOCATION_MZONE,
                           {.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .level = 4});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 4});
  Card extra = board.Place(me, LOCATION_EXTRA, kShield);
  EXPECT_FALSE(board.CanSpecialSummon(extra));  // only one non-Tuner Synchro
  // The second non-Tuner takes the total from 4 + 4 = 8 to 4 + 4 + 4 = 12, and with it the Synchro
  // Summon becomes possible.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 4});
  EXPECT_TRUE(board.CanSpecialSummon(extra));
  (void)tuner;
}

TEST(Stardust, TheShieldSparesEachOfItsPlayersCardsOnceATurn) {
  Board board;
  board.Place(me, LOCATION_MZONE, kShield, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card set = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, mine).Resolve();
  board.Destroy(opponent, set).Resolve();
  // My own effect on the opponent's monster is the contrast: the protection does not reach the
  // other side of the field.
  board.Destroy(me, theirs).Resolve();
  EXPECT_TRUE(mine.IsOnField() && set.IsOnField());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Still the same turn, so the one save for this monster is spent and the second destruction goes
  // through.
  board.Destroy(opponent, mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(Stardust, TheShieldNegatesAnOpponentsMonsterEffectAndDestroysACardOncePerTurn) {
  Board board({.turn_player = opponent});
  Card shield = board.Place(me, LOCATION_MZONE, kShield, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  Card quick2 = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  int lp = Duel::GetLP(opponent);
  // The Trap's effect is the same gain of 500, so the shield staying silent comes from the kind of
  // card and not from what the effect does.
  board.Activate(trap).NeverOffering(shield).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), lp + 500);
  // Destroying quick2 instead of quick keeps quick on the field, so it can be activated again
  // below to test the limit per turn.
  board.Activate(quick).Respond(shield).Choose({quick2}).Resolve();
  // Unchanged since the Trap resolved: the second gain of 500 was negated.
  EXPECT_EQ(Duel::GetLP(opponent), lp + 500);
  EXPECT_TRUE(quick2.IsLocation(LOCATION_GRAVE));
  board.Activate(quick).NeverOffering(shield).Resolve();
}

TEST(Stardust, TheShieldBanishesItselfFromTheGraveyardToReviveAnotherStardust) {
  Board board;
  Card shield = board.Place(me, LOCATION_GRAVE, kShield);
  Card eight = board.Place(me, LOCATION_GRAVE, kStardustSynchro);
  Plain nine = kStardustSynchro;
  nine.level = 9;
  board.Place(me, LOCATION_GRAVE, nine);
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  // The Level 9 copy and the card without the setcode are left out of the offer, and so is the
  // shield itself. With a single candidate no Choose step is written.
  board.Activate(shield).Offering({eight}).Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_REMOVED) && eight.IsLocation(LOCATION_MZONE));
}

TEST(Stardust, TheReturnRevivesATargetedStardustCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReturn);
  Card stardust = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_STARDUST}, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  // Has the right setcode but lies in the other player's Graveyard, so it must not be offered.
  board.Place(opponent, LOCATION_GRAVE, {.setcodes = {SET_STARDUST}, .level = 4});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The watcher's response comes before the Trap resolves, so Stardust has to be picked as a
  // target at activation and not later.
  board.Activate(trap).Offering({stardust}).Respond(watcher).Resolve();
  EXPECT_TRUE(stardust.IsLocation(LOCATION_MZONE));
}

TEST(Stardust, TheRecruiterCallsAnotherSymphonicWarriorFromTheDeckForADiscard) {
  Board board;
  Card recruiter = board.Place(me, LOCATION_PZONE, kRecruiter);
  Card fellow = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SYMPHONIC_WARRIOR}});
  // A copy of the recruiter itself. It is missing from the offer because the effect calls for a
  // card of another name.
  board.Place(me, LOCATION_DECK, kRecruiter);
  board.Place(me, LOCATION_DECK, {.level = 4});
  Card discarded = board.Place(me, LOCATION_HAND);
  board.Activate(recruiter).Choose({discarded}).Offering({fellow}).Resolve();
  EXPECT_TRUE(fellow.IsLocation(LOCATION_MZONE) && discarded.IsLocation(LOCATION_GRAVE));
  // A new card to discard and a new one to call are supplied, so the refusal below comes from the
  // effect having been used this turn and not from a lack of either.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_SYMPHONIC_WARRIOR}});
  EXPECT_FALSE(board.CanActivate(recruiter));
}

TEST(Stardust, TheRecruiterRevivesASymphonicWarriorOnlyWhenNormalSummoned) {
  Board board;
  Card recruiter = board.Place(me, LOCATION_HAND, kRecruiter);
  // The same name is allowed here, unlike in the call from the Deck.
  Card copy = board.Place(me, LOCATION_GRAVE, kRecruiter);
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  board.Summon(recruiter).Trigger(recruiter).Offering({copy}).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  Card again = board.Place(me, LOCATION_HAND, kRecruiter);
  // The copy has left the Graveyard, so a new candidate is placed; otherwise the trigger could
  // stay silent simply for want of a target.
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_SYMPHONIC_WARRIOR}});
  board.SummonByEffect(again).NeverOffering(again).Resolve();
}

TEST(Stardust, ThePendulumSynchroRecoversAPendulumInEachStandbyPhase) {
  Board board;
  Card synchro = board.Place(me, LOCATION_PZONE, kPendulumSynchro);
  Card a = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 3},
                       {.position = POS_FACEUP});
  Card b = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 3},
                       {.position = POS_FACEUP});
  // Given no face-up position, unlike a and b, and so not part of the offer.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 3});
  // Ending my turn leads to the opponent's Standby Phase, so the effect is seen working in a turn
  // that is not its player's. Afterwards b could still be recovered, which means the silence is
  // due to the use already made.
  board.EndTurn().Trigger(synchro).Offering({a, b}).Choose({a}).NoLongerOffering(synchro).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND));
}

TEST(Stardust, ThePendulumSynchroTradesItselfForAnOpponentsAttacker) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_PZONE, kPendulumSynchro);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker).Trigger(synchro).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  // A Pendulum Monster destroyed on the field goes to the Extra Deck, so this is how its own
  // destruction is observed.
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
}

// The trade takes the attacker only while it is still in the battle: one turned face-down and back,
// or taken, still is; one banished and returned is a new card, and then neither card is destroyed.
TEST(Stardust, ThePendulumSynchroTradesOnlyForAnAttackerStillInTheBattle) {
  for (auto [befalls, traded] :
       {std::pair(kTurnedFaceDownAndUp, true), {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(befalls.what);
    Board board({.turn_player = opponent});
    Card synchro = board.Place(me, LOCATION_PZONE, kPendulumSynchro);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Attack(attacker).Trigger(synchro).Meanwhile([&] { befalls.befalls(attacker); }).Resolve();
    // Both cards are compared with the same flag, because the trade destroys both or neither.
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), traded);
    EXPECT_EQ(synchro.IsLocation(LOCATION_EXTRA), traded);
  }
}

TEST(Stardust, ThePendulumSynchroGoesToThePendulumZoneWhenDestroyed) {
  Board board;
  Card synchro =
      board.Place(me, LOCATION_MZONE, kPendulumSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  // The opponent destroys the card but the trigger belongs to me, hence By before Trigger.
  board.Destroy(opponent, synchro).By(me).Trigger(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_PZONE));
}

TEST(Stardust, ThePendulumSynchroDestroysACardOnlyWithItsFieldSpell) {
  Board board;
  Card synchro =
      board.Place(me, LOCATION_MZONE, kPendulumSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(synchro));
  // The field spell on the opponent's side does not satisfy the condition; it must be on mine.
  board.Place(opponent, LOCATION_FZONE, kField);
  EXPECT_FALSE(board.CanActivate(synchro));
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Activate(synchro).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && field.IsOnField());
  // The opponent's field spell is still there to be destroyed, so the refusal comes from the use
  // already made this turn.
  EXPECT_FALSE(board.CanActivate(synchro));
}

TEST(Stardust, TheRecruiterCallsNothingOnceItHasLeftThePendulumZone) {
  Board board;
  Card recruiter = board.Place(me, LOCATION_PZONE, kRecruiter);
  Card fellow = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SYMPHONIC_WARRIOR}});
  Card discarded = board.Place(me, LOCATION_HAND);
  // The discard is paid before the recruiter is destroyed, so the cost is gone while the effect
  // brings nothing.
  board.Activate(recruiter)
      .Choose({discarded})
      .Meanwhile([&] { Duel::Destroy(recruiter, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(fellow.IsLocation(LOCATION_DECK));
}

TEST(Stardust, ThePendulumSynchroIsNotPlacedOnceItHasMovedOn) {
  Board board;
  Card synchro =
      board.Place(me, LOCATION_MZONE, kPendulumSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  // The trigger is already waiting when the card is banished. It has to stay banished instead of
  // being fetched into the Pendulum Zone.
  board.Destroy(opponent, synchro)
      .By(me)
      .Trigger(synchro)
      .Meanwhile([&] { Duel::Remove(synchro, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_REMOVED));
}

// What these cards summon or take is chosen at resolution and declared for no player: here they
// are the opponent's.
TEST(Stardust, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Returns a callable for Inspect, which runs later. It captures by value because category and
  // places are gone once this lambda has returned.
  auto declared = [](Category category, Location places) {
    return [=] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, places); };
  };
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kRevival);
    board.Place(opponent, LOCATION_MZONE, kStardustSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card lost = board.Place(opponent, LOCATION_MZONE);
    board.Destroy(me, lost).Resolve();
    board.Activate(trap).Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE)).Resolve();
  }
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kLastStand);
    Card attacker =
        board.Place(me, LOCATION_MZONE, {.attack = 8000}, {.summoned = SUMMON_TYPE_SPECIAL});
    board.Place(opponent, LOCATION_EXTRA, kStardustSynchro);
    board.Attack(attacker)
        .Respond(trap)
        .Inspect([] {
          // This summon may be declined, so it is looked up among the possible operations. Both
          // sources must be declared although just the Extra Deck holds a candidate.
          std::optional<OperationInfo> info =
              Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
          // A failed ASSERT leaves this lambda at once, which keeps the empty optional from being
          // read below.
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                    std::tuple(1, PLAYER_0, LOCATION_EXTRA | LOCATION_GRAVE));
        })
        .No()
        .Resolve();
  }
  {
    // The Spell is activated from the opponent's hand, so it has to be the opponent's turn.
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kBanishSummon);
    Card stardust = board.Place(opponent, LOCATION_EXTRA, kStardustSynchro);
    Synchro::AddProcedure(stardust);
    stardust.EnableReviveLimit();
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
    Card a = board.Place(opponent, LOCATION_GRAVE, {.level = 2});
    Card b = board.Place(opponent, LOCATION_GRAVE, {.level = 3});
    board.Activate(spell)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA))
        .Choose({a, b})
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card recruiter = board.Place(opponent, LOCATION_PZONE, kRecruiter);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_SYMPHONIC_WARRIOR}});
    Card discarded = board.Place(opponent, LOCATION_HAND);
    board.Activate(recruiter)
        .Choose({discarded})
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_DECK))
        .Resolve();
  }
  Board board;
  Card synchro = board.Place(opponent, LOCATION_PZONE, kPendulumSynchro);
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 3},
              {.position = POS_FACEUP});
  board.EndTurn().Trigger(synchro).Inspect(declared(CATEGORY_TOHAND, LOCATION_EXTRA)).Resolve();
}

}  // namespace
