#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kFlipDefense = 1571945, kCaller = 11825276, kBanisher = 13298352,
                   kGuard = 14541657, kBinder = 14568951, kFlipTrap = 14618326, kHider = 15198996,
                   kBlast = 16272453, kNumber = 19333131, kReturner = 20065259, kBouncer = 22512406,
                   kLoner = 22812068, kField = 26232916;

const Plain kNinja = {.setcodes = {SET_NINJA}};
const Plain kNinjaBeast = {.setcodes = {SET_NINJA}, .race = RACE_BEAST};
const Plain kArt = {.type = TYPE_TRAP, .setcodes = {SET_NINJITSU_ART}};
const Lying kFacedown = {.position = POS_FACEDOWN_DEFENSE};

// Both Fusion Monsters come by Tributing 2 Ninja monsters of different Types; two of one Type, or a
// monster that cannot be Tributed, will not do.
TEST(Ninja, TheFusionsTributeTwoNinjasOfDifferentTypes) {
  for (Passcode fusion : {kCaller, kBanisher}) {
    Board board;
    Card extra = board.Place(me, LOCATION_EXTRA, fusion);
    Card warrior = board.Place(me, LOCATION_MZONE, kNinja);
    Card other_warrior = board.Place(me, LOCATION_MZONE, kNinja);
    EXPECT_FALSE(board.CanSpecialSummon(extra)) << fusion;
    Card beast = board.Place(me, LOCATION_MZONE, kNinjaBeast);
    board.Affect(beast, EFFECT_UNRELEASABLE_SUM, 1);
    board.Affect(beast, EFFECT_UNRELEASABLE_NONSUM, 1);
    EXPECT_FALSE(board.CanSpecialSummon(extra)) << fusion;
    Card other_beast = board.Place(me, LOCATION_MZONE, kNinjaBeast);
    if (fusion == kBanisher) {
      board.SpecialSummon(extra).Choose({warrior, other_beast}).Decline(extra).Resolve();
    } else {
      board.SpecialSummon(extra).Choose({warrior, other_beast}).Resolve();
    }
    EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE)) << fusion;
    EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE) && warrior.IsReason(REASON_RELEASE));
    EXPECT_TRUE(other_warrior.IsLocation(LOCATION_MZONE));
  }
}

// The caller cannot be attacked while its controller has a face-down Defense monster, and gives the
// Ninjas direct attacks.
TEST(Ninja, TheCallerHidesBehindAFacedownMonsterAndLetsNinjasAttackDirectly) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card ninja = board.Place(me, LOCATION_MZONE, kNinja);
  Card plain = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  board.Attack(ninja).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_FALSE(plain.IsHasEffect(EFFECT_DIRECT_ATTACK));
  Duel::SendtoGrave(caller, REASON_EFFECT);
  EXPECT_FALSE(ninja.IsHasEffect(EFFECT_DIRECT_ATTACK));

  Board theirs({.turn_player = opponent});
  Card their_caller = theirs.Place(me, LOCATION_MZONE, kCaller);
  Card attacker = theirs.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.IsContains(their_caller));
  Card hidden = theirs.Place(me, LOCATION_MZONE, {}, kFacedown);
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_FALSE(open.IsContains(their_caller));
  EXPECT_TRUE(open.IsContains(hidden));
}

// When the opponent activates anything, the caller calls a Ninja from the Deck in Defense Position,
// shown only if it is face-down; once per turn by name.
TEST(Ninja, TheCallerAnswersTheOpponentWithANinjaFromTheDeck) {
  for (Position position : {POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE}) {
    Board board({.turn_player = opponent});
    Card caller = board.Place(me, LOCATION_MZONE, kCaller);
    Card second = board.Place(me, LOCATION_MZONE, kCaller);
    board.Fill(opponent, LOCATION_MZONE, 5);
    Card ninja = board.Place(me, LOCATION_DECK, kNinja);
    board.Place(me, LOCATION_DECK, {});
    board.Place(me, LOCATION_DECK, kNinja);
    Card spell = board.PlaceQuick(opponent);
    board.Activate(spell)
        .Respond(caller)
        .NoLongerOffering(second)
        .Choose({ninja})
        .InPosition(position)
        .Resolve();
    EXPECT_TRUE(ninja.IsPosition(position));
    EXPECT_EQ(board.WasShown(ninja, opponent), position == POS_FACEDOWN_DEFENSE);
    // The opponent's next activation this turn finds both copies spent.
    Card again = board.PlaceQuick(opponent);
    board.Activate(again).NeverOffering(caller).NeverOffering(second).Resolve();
  }
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_DECK, kNinja);
  board.Activate(board.PlaceQuick(me)).NeverOffering(caller).Resolve();
}

// Special Summoned or flipped, the banisher pays with another Ninja card and banishes a card.
TEST(Ninja, TheBanisherPaysWithANinjaCardToBanish) {
  Board board;
  Card extra = board.Place(me, LOCATION_EXTRA, kBanisher);
  Card warrior = board.Place(me, LOCATION_MZONE, kNinja);
  Card beast = board.Place(me, LOCATION_MZONE, kNinjaBeast);
  Card art = board.Place(me, LOCATION_GRAVE, kArt);
  board.Place(me, LOCATION_GRAVE, {});
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.SpecialSummon(extra)
      .Choose({warrior, beast})
      .Trigger(extra)
      .Offering({warrior, beast, art})
      .Choose({art})
      .Choose({target})
      .Resolve();
  EXPECT_TRUE(art.IsLocation(LOCATION_REMOVED) && art.IsFaceup());
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  // Flipped face-up again the same turn, it shares the count with the Special Summon.
  board.Place(opponent, LOCATION_MZONE);
  board.ChangePosition(me, extra, POS_FACEDOWN_DEFENSE).Resolve();
  board.ChangePosition(me, extra, POS_FACEUP_ATTACK).NeverOffering(extra).Resolve();
  // A flip in a fresh turn is answered.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.ChangePosition(me, extra, POS_FACEDOWN_DEFENSE).Resolve();
  board.ChangePosition(me, extra, POS_FACEUP_ATTACK)
      .Trigger(extra)
      .ChooseAny()
      .ChooseAny()
      .Resolve();
}

// Revived in the middle of an effect that goes on, it is still answered once that effect is over.
TEST(Ninja, TheBanisherWaitsForTheEndOfTheEffectThatRevivedIt) {
  Board board;
  Card banisher = board.Place(me, LOCATION_GRAVE, kBanisher);
  board.Place(me, LOCATION_GRAVE, kArt);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_DECK, {});
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummon(banisher, me, {.ignore_revive_limit = true});
            Duel::Draw(me, 1, REASON_EFFECT);
          })
      .Trigger(banisher)
      .Choose({target})
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
}

// The guard keeps the opponent's attacks and effects off the other Ninjas, not off itself or other
// monsters; my own effects may still target them.
TEST(Ninja, TheGuardShieldsTheOtherNinjas) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card ninja = board.Place(me, LOCATION_MZONE, kNinja);
  Card plain = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(open.IsContains(guard) && open.IsContains(plain));
  EXPECT_FALSE(open.IsContains(ninja));
  board.Activate(trap).Offering({guard, plain}).Choose({plain}).Resolve();
  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::DestroyTarget(Yours(LOCATION_MZONE)));
  board.Activate(mine).Offering({guard, ninja}).Choose({ninja}).Resolve();
  EXPECT_TRUE(ninja.IsLocation(LOCATION_GRAVE));
}

// Sent to the Graveyard by battle, or destroyed by the opponent while mine, it searches a Ninja
// monster of another name; destroyed by my own effect, it does not.
TEST(Ninja, TheGuardSearchesWhenTheOpponentTakesIt) {
  for (bool by_battle : {true, false}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    board.Place(me, LOCATION_DECK, kGuard);
    board.Place(me, LOCATION_DECK, kArt);
    Card ninja = board.Place(me, LOCATION_DECK, kNinja);
    if (by_battle) {
      Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      board.Attack(guard, strong).Trigger(guard).Offering({ninja}).Choose({ninja}).Resolve();
    } else {
      board.Destroy(opponent, guard).Trigger(guard).Offering({ninja}).Choose({ninja}).Resolve();
    }
    EXPECT_TRUE(ninja.IsLocation(LOCATION_HAND)) << by_battle;
    EXPECT_TRUE(board.WasShown(ninja, opponent));
  }
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  board.Place(me, LOCATION_DECK, kNinja);
  board.Destroy(me, guard).NeverOffering(guard).Resolve();
}

// The binder discards a Ninja monster and a Ninjitsu Art card; its target is negated and cannot
// attack, and cannot be chosen again this turn, not even by another copy.
TEST(Ninja, TheBinderNegatesAndStopsAMonsterOnce) {
  Board board;
  Card binder = board.Place(me, LOCATION_MZONE, kBinder);
  Card second = board.Place(me, LOCATION_MZONE, kBinder);
  Card ninja = board.Place(me, LOCATION_HAND, kNinja);
  Card art = board.Place(me, LOCATION_HAND, kArt);
  board.Place(me, LOCATION_HAND, kNinja);
  board.Place(me, LOCATION_HAND, kArt);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(binder).Choose({ninja, art}).Choose({target}).Resolve();
  EXPECT_TRUE(ninja.IsLocation(LOCATION_GRAVE) && art.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsDisabled());
  EXPECT_TRUE(target.IsHasEffect(EFFECT_CANNOT_ATTACK));
  EXPECT_FALSE(board.CanActivate(binder));
  board.Activate(second).ChooseAny(2).Offering({other}).Choose({other}).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(target.IsDisabled());
  EXPECT_FALSE(target.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

// Two Ninja monsters are no pair for the cost; a target turned face-down is not negated but still
// cannot attack.
TEST(Ninja, TheBinderNeedsOneOfEachAndStillStopsAFacedownTarget) {
  {
    Board board;
    Card binder = board.Place(me, LOCATION_MZONE, kBinder);
    board.Place(me, LOCATION_HAND, kNinja);
    board.Place(me, LOCATION_HAND, kNinja);
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    EXPECT_FALSE(board.CanActivate(binder));
  }
  Board board;
  Card binder = board.Place(me, LOCATION_MZONE, kBinder);
  Card ninja = board.Place(me, LOCATION_HAND, kNinja);
  Card art = board.Place(me, LOCATION_HAND, kArt);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(binder)
      .Choose({ninja, art})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(target, POS_FACEUP_ATTACK);
  EXPECT_FALSE(target.IsDisabled());
  EXPECT_TRUE(target.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

// The flip monsters: one destroys a monster still in Defense Position; the other looks at a Set
// card and destroys it only if it is a Trap, and cannot choose a Set Field Spell.
TEST(Ninja, TheFlipMonstersDestroyWhatTheyMayDestroy) {
  {
    Board board;
    Card flip = board.Place(me, LOCATION_MZONE, kFlipDefense, kFacedown);
    Card defender = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
    board.Place(opponent, LOCATION_MZONE);
    board.Reposition(flip).Offering({defender}).Choose({defender}).Resolve();
    EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card flip = board.Place(me, LOCATION_MZONE, kFlipDefense, kFacedown);
    Card defender = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
    board.Reposition(flip)
        .Choose({defender})
        .Meanwhile([&] { Duel::ChangePosition(defender, POS_FACEUP_ATTACK); })
        .Resolve();
    EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE));
  }
  for (auto [type, destroyed] : {std::pair(TYPE_SPELL, false), {TYPE_TRAP, true}}) {
    Board board;
    Card flip = board.Place(me, LOCATION_MZONE, kFlipTrap, kFacedown);
    Card set = board.Place(opponent, LOCATION_SZONE, {.type = type | TYPE_CONTINUOUS},
                           {.position = POS_FACEDOWN});
    board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
                {.position = POS_FACEDOWN});
    Card faceup = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                              {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                {.position = POS_FACEUP});
    board.Reposition(flip)
        .Offering({set, faceup})
        .Choose({set})
        .Inspect([] { EXPECT_FALSE(Duel::GetOperationInfo(1, CATEGORY_DESTROY)); })
        .Resolve();
    EXPECT_TRUE(board.WasShown(set, me));
    EXPECT_EQ(set.IsLocation(LOCATION_GRAVE), destroyed) << type;
  }
  // A face-up Trap card is declared as destroyed.
  Board board;
  Card flip = board.Place(me, LOCATION_MZONE, kFlipTrap, kFacedown);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board.Reposition(flip)
      .Choose({trap})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, trap, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// The hider comes from the hand when a monster is Special Summoned face-up to my field, and turns
// that monster face-down, as it declares.
TEST(Ninja, TheHiderComesOutAndTurnsTheSummonedMonsterFacedown) {
  Board board;
  Card hider = board.Place(me, LOCATION_HAND, kHider);
  Card monster = board.Place(me, LOCATION_HAND);
  board.SummonByEffect(monster)
      .Trigger(hider)
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_POSITION, monster, PLAYER_0);
        EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_POSITION)->param, POS_FACEDOWN_DEFENSE);
      })
      .Resolve();
  EXPECT_TRUE(hider.IsLocation(LOCATION_MZONE) && hider.IsFaceup());
  EXPECT_TRUE(monster.IsPosition(POS_FACEDOWN_DEFENSE));

  Board theirs;
  Card other = theirs.Place(me, LOCATION_HAND, kHider);
  theirs.SummonByEffect(theirs.Place(opponent, LOCATION_HAND)).NeverOffering(other).Resolve();
}

// A summoned monster that was banished and put back before the hider could answer is a new card,
// not one that the summon brought out: the hider passes it over for the one that stayed.
TEST(Ninja, TheHiderTargetsOnlyAMonsterStillAsItsSummonLeftIt) {
  for (bool one_stays : {true, false}) {
    SCOPED_TRACE(one_stays ? "one stays" : "none stays");
    Board board;
    Card hider = board.Place(me, LOCATION_HAND, kHider);
    Card returned = board.Place(me, LOCATION_HAND);
    Card stays = board.Place(me, LOCATION_HAND);
    Play summon = board.Do(me, [&](const Call&) {
      Duel::SpecialSummon(one_stays ? Group::FromCards({returned, stays}) : returned, me,
                          {.position = POS_FACEUP_ATTACK});
      Duel::BreakEffect();
      Undergo(returned, Disturbance::kPutBack);
    });
    if (one_stays) {
      summon.Trigger(hider).Resolve();
      EXPECT_TRUE(stays.IsPosition(POS_FACEDOWN_DEFENSE));
      EXPECT_TRUE(hider.IsLocation(LOCATION_MZONE));
    } else {
      summon.NeverOffering(hider).Resolve();
      EXPECT_TRUE(hider.IsLocation(LOCATION_HAND));
    }
    EXPECT_TRUE(returned.IsPosition(POS_FACEUP_ATTACK));
  }
}

// The hider picks among the summoned monsters as they are when it is activated: one that could not
// be targeted as it arrived, and can be by then, is there to choose.
TEST(Ninja, TheHiderPicksAmongTheSummonedMonstersAsTheyAreWhenItIsActivated) {
  Board board;
  Card hider = board.Place(me, LOCATION_HAND, kHider);
  Card open = board.Place(me, LOCATION_HAND);
  Card shielded = board.Place(me, LOCATION_HAND);
  Effect shield = SingleEffect(shielded, EFFECT_CANNOT_BE_EFFECT_TARGET).SetValue(1).Register();
  board
      .Do(me,
          [&](const Call&) {
            Duel::SpecialSummon(Group::FromCards({open, shielded}), me,
                                {.position = POS_FACEUP_ATTACK});
            Duel::BreakEffect();
            shield.Reset();
          })
      .Trigger(hider)
      .Choose(shielded)
      .Resolve();
  EXPECT_TRUE(shielded.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(open.IsPosition(POS_FACEUP_ATTACK));
}

// Sent from the hand to the Graveyard, it turns a face-up Attack monster face-down, or a face-down
// one face-up.
TEST(Ninja, TheHiderInTheGraveyardChangesAPosition) {
  Board board;
  Card hider = board.Place(me, LOCATION_HAND, kHider);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Card hidden = board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
  board.SendToGrave(me, hider).Trigger(hider).Choose({attacker}).Resolve();
  EXPECT_TRUE(attacker.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(hidden.IsFacedown());

  Board deck;
  Card milled = deck.Place(me, LOCATION_DECK, kHider);
  deck.Place(opponent, LOCATION_MZONE);
  deck.SendToGrave(me, milled).NeverOffering(milled).Resolve();
}

// The blast destroys my other face-up Ninjitsu Art cards and draws 2; with none, no draw.
TEST(Ninja, TheBlastDrawsOnlyAfterDestroyingAnotherArt) {
  for (bool other : {true, false}) {
    Board board;
    Card blast = board.Place(me, LOCATION_SZONE, kBlast);
    Card art = board.Place(me, LOCATION_SZONE,
                           {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_NINJITSU_ART}},
                           {.position = POS_FACEUP});
    Card theirs =
        board.Place(opponent, LOCATION_SZONE,
                    {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_NINJITSU_ART}},
                    {.position = POS_FACEUP});
    if (!other) {
      // Only the blast itself is left to be a face-up Ninjitsu Art card once it is activated.
      board.Destroy(me, art).Resolve();
      EXPECT_FALSE(board.CanActivate(blast));
      continue;
    }
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.Activate(blast).Resolve();
    EXPECT_TRUE(art.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(theirs.IsOnField());
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
  }
  Board board;
  Card blast = board.Place(me, LOCATION_SZONE, kBlast);
  Card art = board.Place(me, LOCATION_SZONE,
                         {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_NINJITSU_ART}},
                         {.position = POS_FACEUP});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(blast).Meanwhile([&] { Duel::SendtoHand(art, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// The Number keeps my face-up Ninjas from destruction this turn, also those flipped later and also
// once it has left; not others.
TEST(Ninja, TheNumberShieldsNinjasForTheTurn) {
  Board board;
  Card number = board.Place(me, LOCATION_MZONE, kNumber);
  board.Attach(number);
  Card hidden = board.Place(me, LOCATION_MZONE, kNinja, kFacedown);
  Card plain = board.Place(me, LOCATION_MZONE);
  board.Activate(number).Meanwhile([&] { Duel::SendtoGrave(number, REASON_EFFECT); }).Resolve();
  Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
  board.Destroy(opponent, Group(hidden) + plain).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetMetatable(kNumber)->xyz_number, 12);
  board.EndTurn().Resolve();
  board.Destroy(opponent, hidden).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));

  // It keeps them from destruction by battle too.
  Board battle;
  Card shield = battle.Place(me, LOCATION_MZONE, kNumber);
  battle.Attach(shield);
  Card ninja = battle.Place(me, LOCATION_MZONE, kNinja);
  Card stronger = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  battle.Activate(shield).Resolve();
  battle.Attack(ninja, stronger).Resolve();
  EXPECT_TRUE(ninja.IsLocation(LOCATION_MZONE));

  // Once per turn, with materials to spare.
  Board twice;
  Card again = twice.Place(me, LOCATION_MZONE, kNumber);
  twice.Attach(again);
  twice.Attach(again);
  twice.Activate(again).ChooseAny().Resolve();
  EXPECT_FALSE(twice.CanActivate(again));
}

// Summoned, the returner sets a Ninja of another name from the hand or Graveyard, shown to the
// opponent; the three summons share one count.
TEST(Ninja, TheReturnerSetsANinjaOnceAcrossItsSummons) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  board.Place(me, LOCATION_HAND, kReturner);
  Card ninja = board.Place(me, LOCATION_GRAVE, kNinja);
  Card other = board.Place(me, LOCATION_HAND, kNinja);
  board.Summon(returner).Trigger(returner).Offering({ninja, other}).Choose({ninja}).Resolve();
  EXPECT_TRUE(ninja.IsPosition(POS_FACEDOWN_DEFENSE) && ninja.IsControler(me));
  EXPECT_TRUE(board.WasShown(ninja, opponent));
  Card copy = board.Place(me, LOCATION_HAND, kReturner);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();

  Board full;  // summoned into the last free zone, it has nowhere to set the Ninja
  full.Fill(me, LOCATION_MZONE, 4);
  Card last = full.Place(me, LOCATION_HAND, kReturner);
  full.Place(me, LOCATION_GRAVE, kNinja);
  full.Summon(last).NeverOffering(last).Resolve();
}

// From the Graveyard it answers an opponent's effect that targets one face-down Defense monster or
// face-up Ninja of mine, and bounces that target; not one that targets a face-up non-Ninja or two.
TEST(Ninja, TheReturnerSavesTheTargetedNinja) {
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_GRAVE, kReturner);
  Card copy = board.Place(me, LOCATION_GRAVE, kReturner);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, kFacedown);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(trap).Choose({hidden}).Respond(returner).NoLongerOffering(copy).Resolve();
  EXPECT_TRUE(returner.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_HAND));
  // Once per turn: the copy lets the next targeting pass.
  Card again = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Activate(again).NeverOffering(copy).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_GRAVE));

  Board gone({.turn_player = opponent});  // it left the Graveyard before resolving
  Card leaving = gone.Place(me, LOCATION_GRAVE, kReturner);
  Card kept = gone.Place(me, LOCATION_MZONE, {}, kFacedown);
  Card aimed = gone.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  gone.Activate(aimed)
      .Respond(leaving)
      .Meanwhile([&] { Duel::Remove(leaving, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(leaving.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));

  // Not my own targeting effect, one that targets two, nor one aimed at the opponent's card.
  Action two = {CATEGORY_DESTROY, EFFECT_FLAG_CARD_TARGET,
                [](const Call& call) {
                  Query mine = Opposing(call.tp, LOCATION_MZONE);
                  if (call.IsProbe()) return step::CanTarget(call, mine, 2);
                  step::Target(call.tp, HINTMSG_DESTROY, mine, 2);
                  return true;
                },
                step::DestroyTargets};
  struct Case {
    const char* name;
    Player caster;
    Action action;
    int targets;
    Player owner;
  };
  Action own_side = action::DestroyTarget(Yours(LOCATION_MZONE));
  for (const Case& c : {Case{"mine", me, own_side, 1, me},
                        {"two", opponent, two, 2, me},
                        {"theirs", opponent, own_side, 1, opponent}}) {
    SCOPED_TRACE(c.name);
    Board other({.turn_player = c.caster});
    Card grave = other.Place(me, LOCATION_GRAVE, kReturner);
    other.Fill(c.owner, LOCATION_MZONE, 2, {}, kFacedown);
    other.Place(me, LOCATION_MZONE, {}, kFacedown);
    Card trap = other.PlaceQuick(c.caster, TYPE_TRAP, c.action);
    other.Activate(trap).ChooseAny(c.targets).NeverOffering(grave).Resolve();
  }

  for (bool ninja : {false, true}) {
    Board other({.turn_player = opponent});
    Card grave = other.Place(me, LOCATION_GRAVE, kReturner);
    Card shown = other.Place(me, LOCATION_MZONE, ninja ? kNinja : Plain{});
    Card quick =
        other.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    if (ninja) {
      other.Activate(quick).Respond(grave).Resolve();
      EXPECT_TRUE(shown.IsLocation(LOCATION_HAND));
    } else {
      other.Activate(quick).NeverOffering(grave).Resolve();
      EXPECT_TRUE(shown.IsLocation(LOCATION_GRAVE));
    }
  }
}

// With 2 face-up Ninjas it bounces 2 of the opponent's Spells and Traps, and not with 1 there; the
// named monster attacks directly.
TEST(Ninja, TheBouncerReturnsAsManyAsItsNinjas) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  Card first = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(bouncer));
  board.Place(me, LOCATION_MZONE, kNinja);
  EXPECT_FALSE(board.CanActivate(bouncer));
  Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card named = board.Place(me, LOCATION_MZONE, Plain{.code = 10236520});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(bouncer).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_SZONE), 1);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(bouncer));
  int lp = Duel::GetLP(opponent);
  board.Attack(named).Resolve();
  EXPECT_LT(Duel::GetLP(opponent), lp);
}

// It comes from the hand only while I control no monster and the opponent controls one.
TEST(Ninja, TheLonerComesWhenAlone) {
  for (auto [mine, theirs, can] : {std::tuple(0, 1, true), {1, 1, false}, {0, 0, false}}) {
    Board board;
    Card loner = board.Place(me, LOCATION_HAND, kLoner);
    for (int i = 0; i < mine; ++i) board.Place(me, LOCATION_MZONE);
    for (int i = 0; i < theirs; ++i) board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanSpecialSummon(loner), can) << mine << theirs;
  }
}

// A Ninja summoned face-up fetches a Ninja card from the Graveyard, whose name then cannot be
// activated this turn.
TEST(Ninja, TheFieldSalvagesAndLocksThatName) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card ninja = board.Place(me, LOCATION_HAND, kNinja);
  Card art = board.Place(me, LOCATION_GRAVE, kBlast);
  Card plain = board.Place(me, LOCATION_GRAVE);
  Card set = board.Place(me, LOCATION_SZONE, kBlast);
  Card field = Duel::GetFieldCard(me, LOCATION_FZONE, 0);
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(field).Resolve();
  EXPECT_TRUE(board.CanActivate(set));
  board.Summon(ninja).Trigger(field).Offering({art}).Choose({art}).Resolve();
  EXPECT_TRUE(art.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(set));

  // Gone before the salvage resolves, the Field Spell adds nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_FZONE, kField);
  Card summoned = gone.Place(me, LOCATION_HAND, kNinja);
  Card salvaged = gone.Place(me, LOCATION_GRAVE, kBlast);
  gone.Summon(summoned)
      .Trigger(left)
      .Meanwhile([&] { Duel::SendtoGrave(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(salvaged.IsLocation(LOCATION_GRAVE));
}

// It replaces the destruction of a Ninja card by battle or by the opponent's effect with a Ninja
// from the Graveyard, once per turn; not my own destruction.
TEST(Ninja, TheFieldBanishesANinjaInsteadOfTheDestruction) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card ninja = board.Place(me, LOCATION_MZONE, kNinja);
  Card other = board.Place(me, LOCATION_MZONE, kNinja);
  Card fodder = board.Place(me, LOCATION_GRAVE, kNinja);
  board.Place(me, LOCATION_GRAVE, kNinja);
  board.Destroy(me, ninja).Resolve();
  EXPECT_TRUE(ninja.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, other).By(me).Yes().Choose({fodder}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fodder.IsLocation(LOCATION_REMOVED));
  Card third = board.Place(me, LOCATION_MZONE, kNinja);
  board.Destroy(opponent, third).Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  (void)field;
}

}  // namespace

namespace {

constexpr Passcode kHalver = 2148918, kBinding = 13629812;

// Activated in answer to the opponent's Special Summon, the halver may halve it at once; declined,
// it changes nothing, and the next Summon is halved by its forced effect. A face-down Summon keeps
// its ATK, and without a face-up Ninja nothing happens.
TEST(Ninja, TheHalverHalvesWhatTheOpponentSpecialSummons) {
  for (bool yes : {true, false}) {
    Board board({.turn_player = opponent});
    Card halver = board.Place(me, LOCATION_SZONE, kHalver);
    board.Place(me, LOCATION_MZONE, kNinja);
    Card first = board.Place(opponent, LOCATION_HAND, {.attack = 1801});
    auto summoned = [first] { return first.IsLocation(LOCATION_MZONE); };
    if (yes) {
      board.SummonByEffect(first).RespondWhen(summoned, halver).Yes().Resolve();
    } else {
      board.SummonByEffect(first).RespondWhen(summoned, halver).No().Resolve();
    }
    EXPECT_EQ(first.GetAttack(), yes ? 901 : 1801);
    Card second = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
    board.SummonByEffect(second).Forced(halver).Resolve();
    EXPECT_EQ(second.GetAttack(), 1000);
    Card hidden = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
    board.SummonByEffect(hidden, {.position = POS_FACEDOWN_DEFENSE}).Resolve();
    Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
    EXPECT_EQ(hidden.GetAttack(), 2000);
    // The halved ATK stays once the card has left.
    Duel::SendtoGrave(halver, REASON_EFFECT);
    EXPECT_EQ(second.GetAttack(), 1000);
  }
  Board board({.turn_player = opponent});
  Card halver = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, {}, kFacedown);
  Card monster = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
  board.SummonByEffect(monster).NeverOffering(halver).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2000);
}

// An earlier link's cost banishes the summoned monster and returns it before the halver's link is
// made, by its trigger or by its activation in answer: the monster on the field is a new card, not
// the one summoned, and keeps its ATK; the activation asks nothing and only places the card.
TEST(Ninja, TheHalverPassesOverASummonThatMovedOnBeforeItsLink) {
  for (bool set : {false, true}) {
    SCOPED_TRACE(set);
    Board board({.turn_player = opponent});
    Card halver = set ? board.Place(me, LOCATION_SZONE, kHalver)
                      : board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, kNinja);
    Card monster = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
    BanishesAndReturnsOn(board.Place(opponent, LOCATION_MZONE), EVENT_SPSUMMON_SUCCESS, monster);
    if (set) {
      auto summoned = [monster] { return monster.IsLocation(LOCATION_MZONE); };
      board.SummonByEffect(monster).RespondWhen(summoned, halver).Resolve();
      EXPECT_TRUE(halver.IsFaceup());
    } else {
      board.SummonByEffect(monster).Resolve();
    }
    ASSERT_TRUE(monster.IsOnField());
    EXPECT_EQ(monster.GetAttack(), 2000);
  }
}

// The summoned monster meets with something while the halver's link waits: it is halved only if
// at resolution it is still the card summoned, face-up and controlled by the opponent. Two halvers
// answering one summon halve it twice, each its ATK as it is then.
TEST(Ninja, TheHalverReadsTheMonsterAsItIsAtResolution) {
  for (auto [fate, attack] : {std::pair(kLeftAlone, 1000),
                              {kTurnedFaceDownAndUp, 1000},
                              {kTaken, 2000},
                              {kBanishedAndReturned, 2000}}) {
    SCOPED_TRACE(fate.what);
    Board board({.turn_player = opponent});
    Card halver = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, kNinja);
    Card monster = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
    board.SummonByEffect(monster)
        .Forced(halver)
        .Meanwhile([&] { fate.befalls(monster); })
        .Resolve();
    ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(monster.GetAttack(), attack);
  }
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kNinja);
  Card monster = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
  board.SummonByEffect(monster).Forced(first).Forced(second).Resolve();
  EXPECT_EQ(monster.GetAttack(), 500);
}

// The binding Tributes a Ninja to banish an opponent's monster; its zone stays unusable while the
// card stays, and the monster comes back to that zone when the card leaves.
TEST(Ninja, TheBindingHoldsAMonsterAndItsZone) {
  Board board;
  Card binding = board.Place(me, LOCATION_SZONE, kBinding);
  Card ninja = board.Place(me, LOCATION_MZONE, kNinja);
  board.Place(me, LOCATION_MZONE);
  Card held = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
  Card other = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 0});
  int free = Duel::GetLocationCount(opponent, LOCATION_MZONE);
  board.Activate(binding).Choose({ninja}).Offering({held, other}).Choose({held}).Resolve();
  EXPECT_TRUE(ninja.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(held.IsLocation(LOCATION_REMOVED));
  // One monster fewer, and its zone shut.
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_MZONE), free);
  board.Destroy(opponent, binding).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(held.GetSequence(), 2);
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_MZONE), free);
}

// Without a Ninja to Tribute it cannot be activated; a target that left by resolution binds
// nothing.
TEST(Ninja, TheBindingNeedsANinjaAndItsTarget) {
  {
    Board board;
    Card binding = board.Place(me, LOCATION_SZONE, kBinding);
    board.Place(me, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(binding));
  }
  Board board;
  Card binding = board.Place(me, LOCATION_SZONE, kBinding);
  board.Place(me, LOCATION_MZONE, kNinja);
  Card held = board.Place(opponent, LOCATION_MZONE);
  board.Activate(binding).Meanwhile([&] { Duel::SendtoHand(held, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(binding.IsOnField());
  EXPECT_EQ(binding.GetCardTargetCount(), 0);
  EXPECT_EQ(Duel::GetLocationCount(opponent, LOCATION_MZONE), 5);

  Board gone;
  Card taken = gone.Place(me, LOCATION_SZONE, kBinding);
  gone.Place(me, LOCATION_MZONE, kNinja);
  Card spared = gone.Place(opponent, LOCATION_MZONE);
  gone.Activate(taken).Meanwhile([&] { Duel::SendtoHand(taken, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_MZONE));
}

// The guard's search and the returner's summon are chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(Ninja, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board;
    Card guard = board.Place(opponent, LOCATION_MZONE, kGuard);
    board.Place(opponent, LOCATION_DECK, kNinja);
    board.Destroy(me, guard)
        .Trigger(guard)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card returner = board.Place(opponent, LOCATION_HAND, kReturner);
  board.Place(opponent, LOCATION_GRAVE, kNinja);
  board.Summon(returner)
      .Trigger(returner)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_HAND);
      })
      .ChooseAny()
      .Resolve();
}

// The activation names its Special Summon hint once, as the one mask read in both turns.
TEST(Ninja, TheHalverGivesItsSummonHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kHalver), EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
                    TIMING_SPSUMMON, TIMING_SPSUMMON);
}

}  // namespace
