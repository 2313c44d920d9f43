/*
 * Plays out duels with a family of cards and checks where each card ends up and what is offered. A
 * test sets up a Board, places the cards under test beside ones that must not qualify, then drives
 * an activation, attack or summon through a chained play whose queued answers stand in the order
 * they are asked for. Resolve finishes the play, and the expectations read the cards and the Duel
 * state afterwards. Once-a-turn limits are checked by trying the effect, or a second copy, again
 * on the same board, so the order of steps in a test matters. Disturbances that must happen
 * between activation and resolution go into Meanwhile, and checks of what was declared go into
 * Inspect.
 */
#include "board.h"

namespace {

constexpr Passcode kCaster = 23151193;   // summons itself for a Spell and a Trap; destroys a card
constexpr Passcode kPlacer = 24081957;   // moves a face-up monster into its owner's zone
constexpr Passcode kFetcher = 26334139;  // adds or summons an Illusion; recycles a Set card
constexpr Passcode kStar = 26700718;     // places a Diabellstar; summons such cards back
constexpr Passcode kFlame = 27260347;    // takes a battle into the Spell & Trap Zones

constexpr Passcode kQueen = 17749468;      // the Fusion Monster that weakens the opponent's field
constexpr Passcode kCalling = 20934683;    // trades Sinful Spoils cards for an Azamina Fusion
constexpr Passcode kSacrifice = 16240772;  // lends a Spellcaster's ATK as a loss to the opponent
constexpr Passcode kRecall = 2006591;      // bounces up to 3 cards; Sets itself from the Graveyard
// One half of the tribute that the queen's own summoning procedure asks for; the other half is a
// face-up monster of the opponent's.
constexpr Passcode kOffering = 85065943;

// Carries both the Diabellstar setcode and the Illusion race, so that a plain Illusion without the
// setcode can serve as the card the star must pass over.
const Plain kStarMonster = {
    .type = TYPE_EFFECT, .setcodes = {SET_DIABELLSTAR}, .race = RACE_ILLUSION};
const Plain kSpell = {.type = TYPE_SPELL};
const Plain kTrap = {.type = TYPE_TRAP};

// The original type tells a placed monster from an ordinary Continuous Spell, and the current type
// tells it from a monster that was moved into the zone but kept being a monster. Both are needed:
// either one alone would let a half-finished placing pass.
bool IsPlacedSpell(Card c) {
  return c.IsLocation(LOCATION_SZONE) && c.IsFaceup() && c.IsContinuousSpell() &&
         c.IsOriginalType(TYPE_MONSTER);
}

// Lays the monster face-up in its owner's Spell & Trap Zone as a Continuous Spell.
void PlaceAsSpell(Board& board, Card monster) {
  // The move is made inside a resolving effect because the type change needs a card to belong to,
  // which call.Handler() supplies. Resolve runs before the helper returns, so callers can rely on
  // the monster lying in the zone.
  board
      .Do(monster.GetOwner(),
          [monster](const Call& call) {
            Duel::MoveToField(monster, monster.GetOwner(), {.location = LOCATION_SZONE});
            // Taking RESET_TURN_SET out of the standard resets lets the type change outlast being
            // turned face-down, while the other standard resets still end it.
            Effect spell = SingleEffect(call.Handler(), EFFECT_CHANGE_TYPE)
                               .SetValue(TYPE_SPELL | TYPE_CONTINUOUS)
                               .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
            monster.RegisterEffect(spell, true);
          })
      .Resolve();
}

// ---- The caster

TEST(Azamina, TheCasterBanishesOneSpellAndOneTrapToSummonItself) {
  struct Case {
    Plain first, second;
    bool offered;
  };
  // One row pays with a Spell and a Trap; the other two hold two cards of the same type, which
  // shows that two cards are not enough without one of each.
  for (auto [first, second, offered] :
       {Case{kSpell, kTrap, true}, Case{kSpell, kSpell, false}, Case{kTrap, kTrap, false}}) {
    Board board;
    Card caster = board.Place(me, LOCATION_GRAVE, kCaster);
    // The first card lies in the hand and the second in the Graveyard, so the row that pays draws
    // its cost from both places at once.
    Card a = board.Place(me, LOCATION_HAND, first);
    Card b = board.Place(me, LOCATION_GRAVE, second);
    ASSERT_EQ(board.CanActivate(caster), offered);
    if (!offered) continue;
    board.Activate(caster).Choose({a, b}).Resolve();
    EXPECT_TRUE(caster.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED) && b.IsLocation(LOCATION_REMOVED));
    // Once a turn: back in the hand with a Spell and a Trap to pay, it is not offered again.
    board.SendToHand(me, caster).Resolve();
    board.Place(me, LOCATION_HAND, kSpell);
    board.Place(me, LOCATION_HAND, kTrap);
    EXPECT_FALSE(board.CanActivate(caster));
  }
}

TEST(Azamina, TheCasterPaysHalfItsLifePointsToDestroyAnOpponentsCardOncePerTurn) {
  Board board;
  Card caster = board.Place(me, LOCATION_MZONE, kCaster);
  Card theirs = board.Place(opponent, LOCATION_SZONE, kTrap);
  board.Place(opponent, LOCATION_MZONE);
  // This Tuner Synchro Spellcaster would fit the follow-up summon, so the follow-up stays away for
  // lack of another Diabell and not for lack of a monster to summon.
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .race = RACE_SPELLCASTER});
  // An odd total makes the rounding visible: half of 7999 is 3999.5, and paying 4000 would leave
  // 3999 instead of 4000. An even total could not tell the two apart.
  Duel::SetLP(me, 7999);
  board.Activate(caster).Choose(theirs).Resolve();  // no other Diabell: no follow-up
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 4000);  // pays 3999, the half rounded down
  // The opponent's monster is still there to be destroyed and 4000 Life Points remain to pay from,
  // so the refusal comes from the limit on the effect.
  EXPECT_FALSE(board.CanActivate(caster));
}

TEST(Azamina, TheCastersFollowUpCountsAnotherDiabellPlacedAsAContinuousSpellOnEitherField) {
  for (Race race : {RACE_ILLUSION, RACE_SPELLCASTER}) {
    Board board;
    Card caster = board.Place(me, LOCATION_MZONE, kCaster);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // The flame serves as the other Diabell, and it stands on the opponent's side to show that the
    // condition looks at both fields.
    Card placed = board.Place(opponent, LOCATION_MZONE, kFlame);
    board
        .Do(opponent,
            [&](const Call& call) {
              Effect spell = SingleEffect(call.Handler(), EFFECT_CHANGE_TYPE)
                                 .SetValue(TYPE_SPELL | TYPE_CONTINUOUS)
                                 .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
              Duel::MoveToField(placed, opponent, {.location = LOCATION_SZONE});
              placed.RegisterEffect(spell, true);
            })
        .Resolve();
    // Stops the test if the setup failed; otherwise a missing follow-up further down would be
    // blamed on the caster.
    ASSERT_TRUE(IsPlacedSpell(placed));
    Card tuner = board.Place(me, LOCATION_EXTRA,
                             {.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .race = race});
    // Each of the next two cards misses one requirement: this one is an Illusion but no Tuner, the
    // other is a Tuner but a Dragon. That leaves one card in the Extra Deck that fits.
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_ILLUSION});
    board.Place(me, LOCATION_EXTRA,
                {.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .race = RACE_DRAGON});
    // Choose names the card to destroy and Yes accepts the follow-up. No further choice is queued,
    // since just one monster in the Extra Deck qualifies.
    board.Activate(caster).Choose(theirs).Yes().Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  }
}

TEST(Azamina, TheCasterItselfDoesNotCountForItsFollowUp) {
  Board board;
  Card caster = board.Place(me, LOCATION_MZONE, kCaster);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // A fitting Tuner is at hand, so its staying in the Extra Deck can be put down to the missing
  // Diabell.
  Card tuner = board.Place(
      me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .race = RACE_ILLUSION});
  // A second copy is another card than the one activating, but lying face-down it must not count
  // either.
  board.Place(me, LOCATION_MZONE, kCaster, {.position = POS_FACEDOWN_DEFENSE});  // face-down
  board.Activate(caster).Choose(theirs).Resolve();                               // nothing asked
  EXPECT_TRUE(tuner.IsLocation(LOCATION_EXTRA));
}

// ---- The Diabellstar Spell

TEST(Azamina, TheStarPlacesADiabellstarFromTheDeckAsAContinuousSpell) {
  Board board;
  Card star = board.Place(me, LOCATION_SZONE, kStar);
  Card monster = board.Place(me, LOCATION_DECK, kStarMonster);
  // An Illusion without the setcode must not be offered; no Choose is queued below, so the play
  // relies on a single candidate.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_ILLUSION});
  board.Activate(star).Resolve();
  EXPECT_TRUE(IsPlacedSpell(monster));
  // The first Diabellstar has left the Deck, so a new one gives the second star something to
  // place. The refusal then shows the once-a-turn limit, which holds across copies of the card.
  board.Place(me, LOCATION_GRAVE, kStarMonster);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kStar)));
}

TEST(Azamina, TheStarPlacesTheDiabellstarOfItsPlayersChoiceFromTheHandOrTheGraveyardToo) {
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
    SCOPED_TRACE(place);
    Board board;
    Card star = board.Place(me, LOCATION_SZONE, kStar);
    // A second, equal candidate in the same place makes it a real choice, and the check follows
    // the chosen card.
    board.Place(me, place, kStarMonster);
    Card chosen = board.Place(me, place, kStarMonster);
    board.Activate(star).Choose(chosen).Resolve();
    EXPECT_TRUE(IsPlacedSpell(chosen));
  }
}

// The Continuous-Spell type is the placing card's own effect: a monster that the placer's effects
// cannot touch still moves, but stays a monster in the zone.
TEST(Azamina, AMonsterUnaffectedByThePlacerIsNotMadeAContinuousSpell) {
  Board board;
  Card star = board.Place(me, LOCATION_SZONE, kStar);
  Card monster = board.Place(me, LOCATION_DECK, kStarMonster);
  // The filter receives the effect being applied as its second argument and matches those owned by
  // this star, so the monster is shielded from this one card and not from effects in general.
  board.Affect(monster, EFFECT_IMMUNE_EFFECT,
               [star](Effect, Effect te) { return te.GetOwner() == star; });
  board.Activate(star).Resolve();
  // The move must have happened before the type says anything: a monster left in the Deck would
  // pass the next check for the wrong reason.
  ASSERT_TRUE(monster.IsLocation(LOCATION_SZONE));
  EXPECT_FALSE(monster.IsContinuousSpell());
}

TEST(Azamina, TheStarFromTheHandNeedsAZoneMoreForAMonsterOfItsPlayer) {
  for (bool from_hand : {true, false}) {
    Board board;
    // In both rounds four of the five zones are taken in the end. From the hand, three Spells and
    // the one added below leave one zone, which the star itself uses up. Already in the zone, the
    // star is the fourth card, and the free zone remains for the monster.
    for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card star =
        from_hand ? board.Place(me, LOCATION_HAND, kStar) : board.Place(me, LOCATION_SZONE, kStar);
    if (from_hand) board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    board.Place(me, LOCATION_GRAVE, kStarMonster);
    EXPECT_EQ(board.CanActivate(star), !from_hand);
  }
}

TEST(Azamina, TheStarSummonsAnyPlacedMonsterBackInTheOpponentsEndPhase) {
  // With the opponent as turn player, the first EndTurn passes through the opponent's End Phase,
  // which is the one under test.
  Board board({.turn_player = opponent});
  Card star = board.Place(me, LOCATION_GRAVE, kStar);
  // A Fish without the Diabellstar setcode shows that the End Phase summon takes a placed monster
  // of another kind as well.
  Card placed = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_FISH});
  board
      .Do(me,
          [&](const Call& call) {
            Duel::MoveToField(placed, me, {.location = LOCATION_SZONE});
            Effect spell = SingleEffect(call.Handler(), EFFECT_CHANGE_TYPE)
                               .SetValue(TYPE_SPELL | TYPE_CONTINUOUS)
                               .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
            placed.RegisterEffect(spell, true);
          })
      .Resolve();
  Card second = board.Place(me, LOCATION_GRAVE, kStar);
  // With a second placed monster on the field, the other star would still have one to summon after
  // the first is done. Its staying in the Graveyard therefore shows the limit and not an empty
  // field.
  PlaceAsSpell(board, board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT}));
  board.EndTurn().Trigger(star).Choose(placed).Resolve();  // once a turn: the second stays
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(star.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(placed.IsLocation(LOCATION_MZONE));
  // The type change must end with the move to the Monster Zone, or the summoned card would go on
  // counting as a Continuous Spell.
  EXPECT_FALSE(placed.IsContinuousSpell());
}

TEST(Azamina, TheStarsEndPhaseSummonMayBeDeclined) {
  Board board;
  Card star = board.Place(me, LOCATION_GRAVE, kStar);
  Card placer = board.Place(me, LOCATION_SZONE, kStar);
  Card monster = board.Place(me, LOCATION_DECK, kStarMonster);
  board.Activate(placer).Resolve();
  // The star used to place the monster is in the Graveyard by now, so both copies ask in the End
  // Phase and each needs its own answer. Declining the first does not use up the offer of the
  // second.
  board.EndTurn().Decline(star).Decline(placer).Resolve();
  EXPECT_TRUE(IsPlacedSpell(monster));
  EXPECT_TRUE(star.IsLocation(LOCATION_GRAVE));
}

// ---- The flame

TEST(Azamina, TheFlamePlacesItselfAndTheMonsterItBattlesWhetherItAttacksOrIsAttacked) {
  for (bool attacks : {true, false}) {
    Board board({.turn_player = attacks ? me : opponent});
    Card flame = board.Place(me, LOCATION_MZONE, kFlame);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    if (attacks) board.Attack(flame, theirs).Trigger(flame).Resolve();
    // The attack belongs to the opponent here, so By(me) passes the following answers to the
    // flame's controller.
    if (!attacks) board.Attack(theirs, flame).By(me).Trigger(flame).Resolve();
    EXPECT_TRUE(IsPlacedSpell(flame));
    EXPECT_TRUE(IsPlacedSpell(theirs));
    EXPECT_TRUE(theirs.IsControler(opponent));
  }
}

// The monster it battles moved on while the placing waits: banished and put back it is a new card
// out of the battle, and taken by my side the two no longer stand one for each player: nothing
// moves. Turned face-down and back it is still the battle's, and both are placed.
TEST(Azamina, TheFlamePlacesBothOnlyWhileBothStillStandInTheBattle) {
  for (auto [way, placed] : {std::pair(Disturbance::kPutBack, false),
                             {Disturbance::kTaken, false},
                             {Disturbance::kTurnedAndBack, true}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card flame = board.Place(me, LOCATION_MZONE, kFlame);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // Meanwhile acts after the trigger is on the chain and before it resolves, so the flame was
    // free to activate and has to check the battle again at resolution.
    Play play = board.Attack(flame, theirs).Trigger(flame).Meanwhile([&] { Undergo(theirs, way); });
    // In the two rounds where nothing is placed, the opponent's field changed during the attack
    // and the game asks whether to attack again. The unplaced round needs this answer, the other
    // must not have it. No adds to the play in place, so its result can be dropped.
    if (!placed) (void)play.No();  // the replayed attack declined
    play.Resolve();
    EXPECT_EQ(IsPlacedSpell(flame), placed);
    EXPECT_EQ(IsPlacedSpell(theirs), placed);
  }
}

// Attacked, it places nothing once the attack has turned to another of my monsters before the
// placing resolves: that one is not this card, nor is the attacker still the monster it battles.
TEST(Azamina, TheFlamePlacesNothingOnceTheAttackTurnedToAnotherMonster) {
  Board board({.turn_player = opponent});
  Card flame = board.Place(me, LOCATION_MZONE, kFlame);
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 0});
  // With 0 ATK this monster would fall to the attacker's 1000 once the attack turns to it, and the
  // check that it still stands in the Monster Zone would fail for a reason unrelated to the flame.
  board.Affect(other, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(theirs, flame)
      .By(me)
      .Trigger(flame)
      .Meanwhile([&] { Duel::ChangeAttackTarget(other); })
      .Resolve();
  EXPECT_TRUE(flame.IsLocation(LOCATION_MZONE) && !IsPlacedSpell(flame));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && !IsPlacedSpell(other));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && !IsPlacedSpell(theirs));
}

TEST(Azamina, TheFlameAsAContinuousSpellPlacesAFireCardAndSummonsItself) {
  Board board;
  Card flame = board.Place(me, LOCATION_MZONE, kFlame);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Attack(flame, theirs).Trigger(flame).Resolve();
  // Two turn ends bring the game round to my next turn, where the placed flame can be activated.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The card to be placed. The flame and the WATER monster that follow must both be passed over,
  // one for its name and one for its attribute.
  Card fire = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_GRAVE, kFlame);  // not its own name
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
  // A second flame, also lying as a Continuous Spell, is there to test the limit after the first
  // has acted.
  Card other = board.Place(me, LOCATION_MZONE, kFlame);
  PlaceAsSpell(board, other);
  // Since the first FIRE card leaves the Graveyard, this one stays behind as something the second
  // flame could place. Its refusal at the end is then due to the limit.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  board.Activate(flame).Choose(fire).Resolve();
  EXPECT_TRUE(IsPlacedSpell(fire));
  EXPECT_TRUE(flame.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(other));
}

TEST(Azamina, TheFlameAndAMonsterOfItsOwnOwnerNeedTwoFreeZonesOfThatOwner) {
  // Of the owner's five zones, three filled leave two, enough for the flame and the other monster.
  // Four filled leave one, and the trigger is not offered, since both must be placed or neither.
  for (auto [filled, offered] : {std::pair(3, true), {4, false}}) {
    Board board;
    Card flame = board.Place(me, LOCATION_MZONE, kFlame);
    Card mine = board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.owner = me});
    for (int i = 0; i < filled; ++i)
      board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    if (offered) {
      board.Attack(flame, mine).Trigger(flame).Resolve();
      EXPECT_TRUE(IsPlacedSpell(flame) && IsPlacedSpell(mine));
      // Placing by owner also hands the card back: it lay on the opponent's side before and is
      // under my control afterwards.
      EXPECT_TRUE(mine.IsControler(me));
    } else {
      board.Attack(flame, mine).Resolve();  // nothing offered
      EXPECT_FALSE(IsPlacedSpell(flame));
    }
  }
}

TEST(Azamina, TheFlamesBattleTriggerCanBeDeclined) {
  Board board;
  Card flame = board.Place(me, LOCATION_MZONE, kFlame);
  // With 0 ATK and 0 DEF the monster loses to the flame, so its ending in the Graveyard shows that
  // the battle went on as usual after the trigger was declined.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  board.Attack(flame, theirs).Decline(flame).Resolve();
  EXPECT_TRUE(flame.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// ---- The placing Spell

TEST(Azamina, ThePlacerPutsTheOpponentsMonsterInTheirOwnSpellAndTrapZone) {
  Board board;
  Card placer = board.Place(me, LOCATION_SZONE, kPlacer);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Face-down monsters are no targets for the placer; this one lies there to be passed over.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // Another face-up monster makes the choice a real one. It also remains as a target for the
  // second placer, so that refusal shows the once-a-turn limit.
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(placer).Choose(theirs).Resolve();
  EXPECT_TRUE(IsPlacedSpell(theirs));
  EXPECT_TRUE(theirs.IsControler(opponent));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kPlacer)));
}

TEST(Azamina, ThePlacerSendsTheMonsterToTheGraveyardWhenItsOwnerHasNoZoneLeft) {
  Board board;
  Card placer = board.Place(me, LOCATION_SZONE, kPlacer);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Four filled zones leave one free, which keeps the placer usable at activation. The last Spell
  // takes that zone while the effect waits, so the lack of room shows up at resolution.
  for (int i = 0; i < 4; ++i)
    board.Place(opponent, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card last = board.Place(opponent, LOCATION_HAND, kSpell);
  board.Activate(placer)
      .Choose(theirs)
      .Meanwhile([&] { Duel::MoveToField(last, opponent, {.location = LOCATION_SZONE}); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// ---- The fetcher

TEST(Azamina, TheFetcherAddsAHighLevelIllusionOrSummonsOneThatCannotActInTheMainPhase) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_SZONE, kFetcher);
  Card illusion =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_ILLUSION, .level = 5});
  // An effect that does nothing is enough: the test asks whether the monster may activate it, not
  // what it does.
  Quick(illusion, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
  // Level 4 is one below what the fetcher accepts, so the Level 5 Illusion is the one card it can
  // take from this Deck.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_ILLUSION, .level = 4});
  // The option picks the summon over adding the card to the hand; the lock on the monster's
  // effects is checked for the summoned card.
  board.Activate(fetcher).Option(aux::Stringid(kFetcher, 4)).Resolve();
  ASSERT_TRUE(illusion.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(illusion));
  board.ToBattlePhase().Respond(illusion).Resolve();  // outside the Main Phase it can
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kFetcher)));
}

TEST(Azamina, TheFetchersLockPassesOverAMonsterUnaffectedByIt) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_SZONE, kFetcher);
  Card illusion =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_ILLUSION, .level = 5});
  Quick(illusion, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
  // The monster is immune to effects owned by this fetcher, and the lock is one of them. The
  // summon itself still goes through, so the same activation that is refused in the test before is
  // allowed here.
  board.Affect(illusion, EFFECT_IMMUNE_EFFECT,
               [fetcher](Effect, Effect te) { return te.GetOwner() == fetcher; });
  board.Activate(fetcher).Option(aux::Stringid(kFetcher, 4)).Resolve();
  ASSERT_TRUE(illusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.CanActivate(illusion));
}

TEST(Azamina, TheFetcherReturnsASetCardFromTheGraveyardAndMaySetItAgain) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_GRAVE, kFetcher);
  Card set = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEDOWN});
  Card second = board.Place(me, LOCATION_GRAVE, kFetcher);
  // Gives the hand a second card that could be Set, so the returned card has to be chosen by name.
  board.Place(me, LOCATION_HAND, kSpell);
  // The first Choose names the Set card to return to the hand, Yes accepts setting a card, and the
  // second Choose takes the same card again, now from the hand.
  board.Activate(fetcher).Choose(set).Yes().Choose(set).Resolve();
  EXPECT_TRUE(fetcher.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(set.IsLocation(LOCATION_SZONE) && set.IsFacedown() && set.IsControler(me));
  EXPECT_FALSE(board.CanActivate(second));
  Card third = board.Place(me, LOCATION_SZONE, kFetcher);
  // The third copy gets a fitting Illusion to fetch; without one it would be refused for lack of a
  // card, which would prove nothing about the count.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_ILLUSION, .level = 5});
  EXPECT_FALSE(board.CanActivate(third));  // the two effects share one count
}

// ---- The Fusion Monster

TEST(Azamina, TheQueenSummonsItselfByTributingTheOfferingAndAFaceUpOpponentsMonster) {
  Board board;
  Card queen = board.Place(me, LOCATION_EXTRA, kQueen);
  Card offering = board.Place(me, LOCATION_MZONE, kOffering);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The face-down monster and my own plain monster in the next line may not be tributed; they
  // leave one valid pair.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  ASSERT_TRUE(board.CanSpecialSummon(queen, 0));
  board.SpecialSummon(queen, 0).Choose({offering, theirs}).Resolve();
  EXPECT_TRUE(queen.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(offering.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
}

TEST(Azamina, TheQueensProcedureWantsTheOfferingAndAFaceUpOpponentsMonster) {
  struct Case {
    bool offering;
    Position theirs;
    bool offered;
  };
  // Each row breaks one half of the requirement: first the offering is missing while a face-up
  // opponent's monster is there, then the offering is there while the opponent's monster lies
  // face-down.
  for (auto [offering, theirs, offered] :
       {Case{false, POS_FACEUP_ATTACK, false}, Case{true, POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    Card queen = board.Place(me, LOCATION_EXTRA, kQueen);
    if (offering) board.Place(me, LOCATION_MZONE, kOffering);
    // A Level 7 Spellcaster takes the offering's place, which shows that another monster on my
    // side is no substitute for it.
    if (!offering) board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = 7});
    board.Place(opponent, LOCATION_MZONE, {}, {.position = theirs});
    EXPECT_EQ(board.CanSpecialSummon(queen, 0), offered);
  }
}

// Five Offerings against seven face-up monsters of the opponent's, both Extra Monster Zones theirs:
// a pair is one of each side; with the opponent's monsters face-down no pair is offered.
TEST(Azamina, TheQueenTributesOneOfEachSideFromTwoFullFields) {
  for (bool faceup : {true, false}) {
    SCOPED_TRACE(faceup ? "face-up" : "face-down");
    Board board;
    Card queen = board.Place(me, LOCATION_EXTRA, kQueen);
    Group mine;
    for (int i = 0; i < 5; ++i) mine.AddCard(board.Place(me, LOCATION_MZONE, kOffering));
    Lying lying = {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE};
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 5, {}, lying);
    for (int zone : {0, 1}) {
      // The same Lying is used again, so the two monsters in the Extra Monster Zones share the
      // position of the other five and the sequence alone changes.
      lying.sequence = zone;
      theirs.AddCard(board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION}, lying));
    }
    if (!faceup) {
      EXPECT_FALSE(board.CanSpecialSummon(queen, 0));
      continue;
    }
    Card taken = theirs.cards()[6], offering = mine.cards()[2];
    // The first offer holds all twelve cards, five of mine and seven of theirs. Once one of theirs
    // is taken, the second offer must shrink to my five: another of the opponent's monsters could
    // not complete a pair.
    board.SpecialSummon(queen, 0)
        .Offering(mine.Clone().Merge(theirs))
        .Choose({taken})
        .Offering(mine)
        .Choose({offering})
        .Resolve();
    EXPECT_TRUE(queen.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(taken.IsLocation(LOCATION_GRAVE) && offering.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Azamina, TheQueenWeakensTheOpponentAfterEachOfTheirLinksAndLocksTheirZeroAttackMonsters) {
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card zero = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 500});
  // Gives the monster something to activate, so that its not being offered later can be traced to
  // its ATK.
  Quick(zero, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
  Card first = board.PlaceQuick(opponent);
  Card second = board.PlaceQuick(opponent);
  board.Do(me, [](const Call&) {}).Resolve();  // a link of mine costs them nothing
  EXPECT_EQ(theirs.GetAttack(), 2000);
  // My link comes first and the opponent adds two. Each of theirs costs 500 ATK: 2000 falls to
  // 1500 and then 1000, while the monster with 500 reaches 0 and stays there on the second loss.
  board.Do(me, [](const Call&) {}).Respond(first).Respond(second).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1000);
  EXPECT_EQ(zero.GetAttack(), 0);
  // The monster at 0 ATK still has its quick effect, but the queen's lock must keep it from being
  // offered as a response to this link.
  board.Do(me, [](const Call&) {}).NeverOffering(zero).Resolve();
  (void)queen;
}

TEST(Azamina, TheQueenIsNotDestroyedByCardEffects) {
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  board.Destroy(opponent, queen).Resolve();
  EXPECT_TRUE(queen.IsOnField());
}

// ---- The Azamina Spell

TEST(Azamina, TheCallingTakesOneSinfulSpoilsCardForEveryFourLevels) {
  struct Case {
    int level;
    int prices;
    bool offered;
  };
  // The price is the Level divided by four, rounded down: Level 7 costs one card, Level 8 costs
  // two and is refused with one. Level 3 comes to zero, and such a monster is not offered however
  // many cards are held.
  for (auto [level, prices, offered] :
       {Case{7, 1, true}, Case{8, 1, false}, Case{8, 2, true}, Case{3, 2, false}}) {
    Board board;
    Card calling = board.Place(me, LOCATION_SZONE, kCalling);
    Card fusion =
        board.Place(me, LOCATION_EXTRA,
                    {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_AZAMINA}, .level = level});
    Group paid;
    for (int i = 0; i < prices; ++i) {
      paid.AddCard(
          board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_SINFUL_SPOILS}}));
    }
    ASSERT_EQ(board.CanActivate(calling), offered) << level << " " << prices;
    if (!offered) continue;
    board.Activate(calling).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    // The monster arrives without Fusion Materials, yet it must count as Fusion Summoned, since
    // other effects can ask for that.
    EXPECT_TRUE(fusion.IsFusionSummoned());
    EXPECT_TRUE(board.WasShown(fusion, opponent));
    // Checks the exact number sent, using the same whole-number division: 7 / 4 is 1 and 8 / 4 is
    // 2.
    EXPECT_EQ(paid.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), level / 4);
  }
}

TEST(Azamina, TheCallingFromTheGraveyardRevivesAnAzaminaMonsterAndSharesTheCount) {
  Board board;
  Card calling = board.Place(me, LOCATION_GRAVE, kCalling);
  Card azamina = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_AZAMINA}});
  // A monster without the Azamina setcode, which the revival must not accept.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  board.Activate(calling).Choose(azamina).Resolve();
  EXPECT_TRUE(azamina.IsLocation(LOCATION_MZONE));
  Card set = board.Place(me, LOCATION_SZONE, kCalling);
  // A Level 4 Fusion costs one card, and the next line puts one Sinful Spoils card in the hand.
  // The second calling thus has all it needs, and its refusal shows that the Graveyard effect and
  // the activation share one count.
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_AZAMINA}, .level = 4});
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_SINFUL_SPOILS}});
  EXPECT_FALSE(board.CanActivate(set));
}

// ---- The Spellcaster's sacrifice

TEST(Azamina, TheSacrificeLowersTheOpponentByTheSpellcastersAttackAndDestroysThoseItZeroes) {
  Board board;
  Card sacrifice = board.Place(me, LOCATION_SZONE, kSacrifice);
  Card caster =
      board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = 7, .attack = 1500});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // This monster has 0 ATK before the effect applies. It must survive, because the effect destroys
  // those it brought down to 0 and not those already there.
  Card already = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  // The Spellcaster lends 1500: the weak monster goes from 1500 to 0 and is destroyed, the strong
  // one from 2000 to 500.
  board.Activate(sacrifice).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(strong.GetAttack(), 500);
  EXPECT_TRUE(already.IsOnField());
  // Ending the turn runs on into the next one, where the Spellcaster is sent away; the loss of the
  // monster is delayed and not part of the resolution.
  board.EndTurn().Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE));  // in the next Standby Phase
}

TEST(Azamina, TheSacrificeDoesNothingOnceTheSpellcasterIsFaceDown) {
  Board board;
  Card sacrifice = board.Place(me, LOCATION_SZONE, kSacrifice);
  Card caster =
      board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = 7, .attack = 1500});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The Spellcaster is face-up at activation and turned face-down before the resolution, so its
  // ATK can no longer be used and the opponent's 2000 stays as it was.
  board.Activate(sacrifice)
      .Meanwhile([&] { Duel::ChangePosition(caster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(theirs.GetAttack(), 2000);
}

TEST(Azamina, TheSacrificeWantsALevelSevenSpellcaster) {
  // The second row misses by one Level and the third by race, so both conditions are tested apart
  // from each other.
  for (auto [level, race, offered] : {std::tuple(7, RACE_SPELLCASTER, true),
                                      {6, RACE_SPELLCASTER, false},
                                      {7, RACE_ILLUSION, false}}) {
    Board board;
    Card sacrifice = board.Place(me, LOCATION_SZONE, kSacrifice);
    board.Place(me, LOCATION_MZONE, {.race = race, .level = level});
    EXPECT_EQ(board.CanActivate(sacrifice), offered);
  }
}

// ---- The recall

TEST(Azamina, TheRecallBouncesUpToThreeCardsWhenTheOpponentHasThreeMonsters) {
  // Three opposing monsters are the least that allow the bounce; with two the card is refused,
  // although the Trap brings the opponent's cards to three.
  for (int monsters : {3, 2}) {
    Board board;
    Card recall = board.Place(me, LOCATION_SZONE, kRecall);
    board.Place(me, LOCATION_MZONE, {.race = RACE_ILLUSION, .level = 5});
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    Group theirs;
    for (int i = 0; i < monsters; ++i) theirs.AddCard(board.Place(opponent, LOCATION_MZONE));
    ASSERT_EQ(board.CanActivate(recall), monsters >= 3);
    if (monsters < 3) continue;
    // Brings the opponent to four monsters. One is bounced below and three remain, so the second
    // recall still meets its condition and is refused because of the limit.
    board.Place(opponent, LOCATION_MZONE);
    // Picks two cards out of a possible three, one of them a Trap: fewer may be chosen, and the
    // targets need not be monsters.
    board.Activate(recall).Choose({trap, theirs.GetFirst()}).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && theirs.GetFirst().IsLocation(LOCATION_HAND));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kRecall)));
  }
}

TEST(Azamina, TheRecallSetsItselfFromTheGraveyardAndIsBanishedWhenItLeaves) {
  Board board;
  Card recall = board.Place(me, LOCATION_GRAVE, kRecall);
  // Nothing else is on the field yet, so the recall is refused; the Level 5 Illusion added next is
  // what makes the Graveyard effect available.
  EXPECT_FALSE(board.CanActivate(recall));
  board.Place(me, LOCATION_MZONE, {.race = RACE_ILLUSION, .level = 5});
  board.Activate(recall).Resolve();
  ASSERT_TRUE(recall.IsLocation(LOCATION_SZONE) && recall.IsFacedown());
  // Setting itself leaves a redirect on the card, and the description read here is the text
  // attached to that effect.
  EXPECT_EQ(recall.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT).GetDescription(),
            aux::SystemString(3300));
  // A destroyed card would go to the Graveyard, from where the recall could be used again. The
  // redirect sends it to the banished cards instead.
  board.Destroy(opponent, recall).Resolve();
  EXPECT_TRUE(recall.IsLocation(LOCATION_REMOVED));
}

TEST(Azamina, TheRecallSetsItselfOnceATurnAndOnlyFromTheGraveyard) {
  Board board;
  board.Place(me, LOCATION_MZONE, {.race = RACE_ILLUSION, .level = 5});
  Card recall = board.Place(me, LOCATION_GRAVE, kRecall);
  Card second = board.Place(me, LOCATION_GRAVE, kRecall);
  // The recall leaves the Graveyard for the hand before its effect resolves, so it must stay there
  // and not be Set from the hand.
  board.Activate(recall).Meanwhile([&] { Duel::SendtoHand(recall, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(recall.IsLocation(LOCATION_HAND));
  // The activation used up the turn's count even though nothing was Set. The second copy still
  // lies in the Graveyard with the Illusion on the field, so nothing but the count stands in its
  // way.
  EXPECT_FALSE(board.CanActivate(second));
}

// The calling's revival from the Graveyard and the recall's bounce declare their targets.
TEST(Azamina, TheCallingsRevivalAndTheRecallsBounceDeclareTheirTargets) {
  Board board;
  Card calling = board.Place(me, LOCATION_GRAVE, kCalling);
  Card azamina = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_AZAMINA}});
  // The declaration is read between the choice of the target and the resolution, while the chosen
  // monster is still in the Graveyard.
  board.Activate(calling)
      .Choose(azamina)
      .Inspect([azamina] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, Group(azamina), PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(azamina.IsLocation(LOCATION_MZONE));

  Board bounce;
  Card recall = bounce.Place(me, LOCATION_SZONE, kRecall);
  bounce.Place(me, LOCATION_MZONE, {.race = RACE_ILLUSION, .level = 5});
  Group theirs;
  for (int i = 0; i < 3; ++i) theirs.AddCard(bounce.Place(opponent, LOCATION_MZONE));
  bounce.Activate(recall)
      .Choose({theirs.GetFirst()})
      .Inspect([theirs] { ExpectDeclared(1, CATEGORY_TOHAND, Group(theirs.GetFirst()), PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(theirs.GetFirst().IsLocation(LOCATION_HAND));
}

}  // namespace

// What the calling sends and summons at resolution is declared for no player, whoever uses it:
// here its user is the opponent.
TEST(Azamina, TheCallingIsDeclaredForNoPlayer) {
  // With the opponent as user, a declaration made for the card's user would name the opponent and
  // could not pass for PLAYER_0.
  Board board({.turn_player = opponent});
  Card calling = board.Place(opponent, LOCATION_SZONE, kCalling);
  // Level 7 comes to a price of one card, which matches the count of one expected in the
  // declaration for the Graveyard.
  board.Place(opponent, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_AZAMINA}, .level = 7});
  board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_SINFUL_SPOILS}});
  board.Activate(calling)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_HAND | LOCATION_ONFIELD);
        ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
      })
      .Resolve();
}

// What may come from the Extra Deck or the Deck is declared for no player, whoever uses the card:
// here its user is the opponent.
TEST(Azamina, WhatMayComeAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the caster's follow-up");
    Board board({.turn_player = opponent});
    Card caster = board.Place(opponent, LOCATION_MZONE, kCaster);
    Card theirs = board.Place(me, LOCATION_SZONE, kTrap);
    // No other Diabell is on the field, so the follow-up will not take place, yet the possible
    // summon must still be declared when the effect is activated.
    board.Activate(caster)
        .Choose(theirs)
        .Inspect([] {
          ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the fetcher");
    Board board({.turn_player = opponent});
    Card fetcher = board.Place(opponent, LOCATION_SZONE, kFetcher);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_ILLUSION, .level = 5});
    board.Activate(fetcher)
        .Inspect([] {
          // Adding and summoning are both declared as possible, because the choice between them is
          // made at resolution; the option is answered after this check.
          ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
          ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
        })
        .Option(aux::Stringid(kFetcher, 4))
        .Resolve();
  }
}
