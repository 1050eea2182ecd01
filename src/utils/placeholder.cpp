// The helpers of this folder follow.
